/*
 * Writes the calendar out as a calendar file and brings the weekly classes of such a file into the
 * state. Export builds the content from the state and either writes it to a path or prints it.
 * Import keeps a fixed order: find the course, read the file, plan against the present courses and
 * class meetings, print the plan, ask, and change the state last. A return before that last step
 * adds nothing, so a dry run shows the same plan as a real import.
 */
#include "cli/calendar_commands.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "calendar_files/calendar_file.h"
#include "calendar_files/calendar_file_error.h"
#include "calendar_files/calendar_texts.h"
#include "calendar_files/timetable_plan.h"
#include "i18n/catalogue.h"
#include "i18n/placeholders.h"
#include "i18n/text_folding.h"
#include "models/text.h"
#include "state/app_state.h"

namespace orvane::cli {
namespace {

using namespace std::chrono;

std::string clock(std::int64_t minute) {
  std::ostringstream text;
  // The width applies to one output only and is set again for the minutes, while the fill stays:
  // 545 gives 09:05. Hours do not wrap at midnight, so 1500 gives 25:00.
  text << std::setfill('0') << std::setw(2) << minute / 60 << ':' << std::setw(2) << minute % 60;
  return text.str();
}

std::string dayText(CalendarDay day) {
  return toDateText(day).substr(0, 10);
}

std::string courseName(const AppState& state, std::int64_t courseId, const Catalogue& texts) {
  const auto course = state.courseById(courseId);
  return course ? course->name : std::string(texts.i18n("no course"));
}

void printClass(std::ostream& out, const AppState& state, const PlannedClass& planned,
                const Catalogue& texts) {
  // TRANSLATORS: the weekdays of the timetable listing, Monday first, as short as the language writes them.
  constexpr const char* kWeekdays[] = {N_("Mon"), N_("Tue"), N_("Wed"), N_("Thu"),
                                       N_("Fri"), N_("Sat"), N_("Sun")};
  const ClassPattern& p = planned.pattern;
  // Weekdays count from 1 for Monday to 7 for Sunday, hence the minus one; a value outside that
  // range would index past the array.
  out << "  " << texts.i18n(kWeekdays[p.weekday - 1]) << ' ' << clock(p.startMinute) << "–"
      << clock(p.startMinute + p.durationMinutes) << "  "
      << courseName(state, planned.meeting.courseId, texts) << " · " << planned.meeting.label;
  if (!p.location.empty()) out << "  " << p.location;
  if (!p.link.empty()) out << "  " << p.link;
  std::string days = dayText(p.firstDay);
  // A pattern that starts and ends on the same day shows that day once instead of a range.
  if (p.lastDay != p.firstDay) days += " – " + dayText(p.lastDay);
  out << "  ("
      << fillPlaceholder(texts.i18np("1 time, {days}", "{n} times, {days}", p.occurrences), "days", days)
      << ')';
  if (planned.alreadyThere) out << "  " << texts.i18n("already there");
  out << '\n';
}

void printPlan(std::ostream& out, const AppState& state, const Timetable& timetable,
               const TimetablePlan& plan, const Catalogue& texts) {
  out << texts.i18n("Weekly classes:") << '\n';
  for (const PlannedClass& planned : plan.classes) printClass(out, state, planned, texts);
  if (plan.classes.empty()) out << "  " << texts.i18n("none") << '\n';
  if (!plan.exams.empty()) {
    out << texts.i18n("Exams (added only from the window):") << '\n';
    for (const PlannedExam& exam : plan.exams)
      out << "  " << dayText(exam.exam.date) << "  " << exam.exam.name << "  "
          << courseName(state, exam.exam.courseId, texts) << '\n';
  }
  if (!timetable.notImported.empty()) {
    out << texts.i18n("Not imported:") << '\n';
    for (const SkippedEvent& event : timetable.notImported)
      out << "  " << (event.day ? dayText(*event.day) + "  " : "") << event.summary << ": "
          << skipReasonText(event.reason, texts) << '\n';
  }
  for (const std::string& zone : timetable.unknownZones)
    out << fillPlaceholder(
               texts.i18n("Warning: the time zone \"{zone}\" is unknown; its times were read as UTC."),
               "zone", zone)
        << '\n';
}

// Both names are trimmed and folded before they are compared. When two courses fold to the same
// text, the first in the state's order is taken.
std::optional<std::int64_t> courseCalled(const AppState& state, const std::string& name) {
  const std::string wanted = foldedForMatching(trimmed(name));
  for (const Course& course : *state.courses())
    if (foldedForMatching(trimmed(course.name)) == wanted) return course.id;
  return std::nullopt;
}

// Whether `answer` says yes: "y" or "yes" in every language, so that a script's answer works whatever
// the user's language, and the language's own words ("s", "sí"; "o", "oui"), case and accents aside.
bool saysYes(std::string_view answer, const Catalogue& texts) {
  const std::string folded = foldedForMatching(trimmed(answer));
  // An empty answer means no. It has to leave here, since an empty piece in the translated list
  // would otherwise equal it.
  if (folded.empty()) return false;
  // TRANSLATORS: the answers that mean yes to a [y/N] question, separated by "|"; "y" and "yes" are
  // always taken as well.
  const std::string_view words = texts.i18n("y|yes");
  // With "y|yes" the pieces are 0 to 1 and 2 to 5; `from` then becomes 6, past the size of 5, and
  // the loop ends. The min turns "no further separator" into the end of the text, so the last word
  // is compared too.
  for (std::size_t from = 0; from <= words.size();) {
    const std::size_t end = std::min(words.find('|', from), words.size());
    if (foldedForMatching(words.substr(from, end - from)) == folded) return true;
    from = end + 1;
  }
  return folded == "y" || folded == "yes";
}

bool confirmed(std::istream& answers, std::size_t count, const Catalogue& texts) {
  std::cout << texts.i18np("Add 1 class meeting? [y/N] ", "Add {n} class meetings? [y/N] ",
                           static_cast<std::int64_t>(count))
            << std::flush;
  std::string answer;
  // At the end of input getline leaves the answer empty, which counts as no, so a run without
  // input adds nothing unless --yes is given.
  std::getline(answers, answer);
  return saysYes(answer, texts);
}

}  // namespace

int exportCalendarFile(const AppState& state, const Catalogue& texts,
                       const std::filesystem::path& dataDirectory, const ExportCalendarCommand& command) {
  CalendarContent content = calendarContentOf(state);
  // The language comes from the catalogue, not from the state, so that --lang also decides it for
  // the exported file.
  content.languageCode = texts.languageCode();
  if (command.file)
    writeCalendarFile(content, state.now(), dataDirectory, *command.file);
  else
    std::cout << exportCalendarText(content, state.now(), dataDirectory);
  return 0;
}

int importCalendarFile(AppState& state, const Catalogue& texts, const ImportCalendarCommand& command,
                       std::istream& answers) {
  std::optional<std::int64_t> course;
  // The condition also assigns: `course` stays empty when no --course was given, and a name that
  // matches nothing ends the run before the file is read.
  if (command.course && !(course = courseCalled(state, *command.course))) {
    std::cerr << fillPlaceholder(texts.i18n("No course is called \"{name}\"."), "name", *command.course)
              << '\n';
    return 1;
  }
  Timetable timetable;
  try {
    timetable = readTimetable(command.file, calendar_texts::examWord(texts));
  } catch (const CalendarFileError& error) {
    std::cerr << describeCalendarFileError(error, texts) << '\n';
    return 1;
  }
  const TimetablePlan plan =
      planTimetable(timetable, *state.courses(), *state.classMeetings(), course, texts);
  printPlan(std::cout, state, timetable, plan, texts);
  const std::vector<ClassMeeting> meetings = meetingsToAdd(plan.classes);
  // A course id of 0 marks a class for which no course was found. The hint is printed in a dry run
  // as well, since it comes before that return.
  if (std::ranges::any_of(plan.classes, [](const PlannedClass& c) { return c.meeting.courseId == 0; }))
    std::cout << texts.i18n("Classes without a course are left out; --course NAME gives them one.") << '\n';
  if (command.dryRun) return 0;
  if (meetings.empty()) {
    std::cout << texts.i18n("Nothing to add.") << '\n';
    return 0;
  }
  // With --yes the question is neither printed nor is anything read from `answers`.
  if (!command.yes && !confirmed(answers, meetings.size(), texts)) {
    std::cerr << texts.i18n("Nothing was added.") << '\n';
    return 1;
  }
  // Only class meetings are passed on. The exams of the plan were listed above, but the second
  // list stays empty.
  state.addTimetable(meetings, {});
  std::cout << texts.i18np("Added 1 class meeting.", "Added {n} class meetings.",
                           static_cast<std::int64_t>(meetings.size()))
            << '\n';
  return 0;
}

}  // namespace orvane::cli
