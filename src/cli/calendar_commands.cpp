#include "cli/calendar_commands.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "calendar_files/calendar_file.h"
#include "calendar_files/calendar_file_error.h"
#include "calendar_files/calendar_texts.h"
#include "calendar_files/timetable_plan.h"
#include "i18n/text_folding.h"
#include "models/text.h"
#include "state/app_state.h"

namespace orvane::cli {
namespace {

using namespace std::chrono;

std::string clock(std::int64_t minute) {
  std::ostringstream text;
  text << std::setfill('0') << std::setw(2) << minute / 60 << ':' << std::setw(2) << minute % 60;
  return text.str();
}

std::string dayText(CalendarDay day) {
  return toDateText(day).substr(0, 10);
}

std::string courseName(const AppState& state, std::int64_t courseId) {
  const auto course = state.courseById(courseId);
  return course ? course->name : "no course";
}

void printClass(std::ostream& out, const AppState& state, const PlannedClass& planned) {
  constexpr std::string_view kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  const ClassPattern& p = planned.pattern;
  out << "  " << kWeekdays[p.weekday - 1] << ' ' << clock(p.startMinute) << "–"
      << clock(p.startMinute + p.durationMinutes) << "  " << courseName(state, planned.meeting.courseId)
      << " · " << planned.meeting.label;
  if (!p.location.empty()) out << "  " << p.location;
  if (!p.link.empty()) out << "  " << p.link;
  out << "  (" << p.occurrences << (p.occurrences == 1 ? " time, " : " times, ") << dayText(p.firstDay);
  if (p.lastDay != p.firstDay) out << " – " << dayText(p.lastDay);
  out << ')';
  if (planned.alreadyThere) out << "  already there";
  out << '\n';
}

void printPlan(std::ostream& out, const AppState& state, const Timetable& timetable,
               const TimetablePlan& plan, const Catalogue& texts) {
  out << "Weekly classes:\n";
  for (const PlannedClass& planned : plan.classes) printClass(out, state, planned);
  if (plan.classes.empty()) out << "  none\n";
  if (!plan.exams.empty()) {
    out << "Exams (added only from the window):\n";
    for (const PlannedExam& exam : plan.exams)
      out << "  " << dayText(exam.exam.date) << "  " << exam.exam.name << "  "
          << courseName(state, exam.exam.courseId) << '\n';
  }
  if (!timetable.notImported.empty()) {
    out << "Not imported:\n";
    for (const SkippedEvent& event : timetable.notImported)
      out << "  " << (event.day ? dayText(*event.day) + "  " : "") << event.summary << ": "
          << skipReasonText(event.reason, texts) << '\n';
  }
  for (const std::string& zone : timetable.unknownZones)
    out << "Warning: the time zone \"" << zone << "\" is unknown; its times were read as UTC.\n";
}

std::optional<std::int64_t> courseCalled(const AppState& state, const std::string& name) {
  const std::string wanted = foldedForMatching(trimmed(name));
  for (const Course& course : *state.courses())
    if (foldedForMatching(trimmed(course.name)) == wanted) return course.id;
  return std::nullopt;
}

bool confirmed(std::istream& answers, std::size_t count) {
  std::cout << "Add " << count << (count == 1 ? " class meeting" : " class meetings") << "? [y/N] "
            << std::flush;
  std::string answer;
  std::getline(answers, answer);
  answer = trimmed(answer);
  return answer == "y" || answer == "Y" || answer == "yes";
}

}  // namespace

int exportCalendarFile(const AppState& state, const Catalogue& texts,
                       const std::filesystem::path& dataDirectory, const ExportCalendarCommand& command) {
  CalendarContent content = calendarContentOf(state);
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
  if (command.course && !(course = courseCalled(state, *command.course))) {
    std::cerr << "No course is called \"" << *command.course << "\".\n";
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
  if (std::ranges::any_of(plan.classes, [](const PlannedClass& c) { return c.meeting.courseId == 0; }))
    std::cout << "Classes without a course are left out; --course NAME gives them one.\n";
  if (command.dryRun) return 0;
  if (meetings.empty()) {
    std::cout << "Nothing to add.\n";
    return 0;
  }
  if (!command.yes && !confirmed(answers, meetings.size())) {
    std::cerr << "Nothing was added.\n";
    return 1;
  }
  state.addTimetable(meetings, {});
  std::cout << "Added " << meetings.size()
            << (meetings.size() == 1 ? " class meeting.\n" : " class meetings.\n");
  return 0;
}

}  // namespace orvane::cli
