/*
 * Turns typed text into numbers and back, and derives what the course screens show or save from
 * the results. The check functions and the study and timetable helpers all read through
 * readNumberField or readWholeNumberField, so a field is judged and used by the same reading.
 * editorNumber writes values back in a form meant for those readers. Nothing here keeps state:
 * failures come back as an empty optional or a problem value, which fieldProblemText and
 * meetingProblemText turn into messages.
 */
#include "screens/courses/courses_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "i18n/catalogue.h"
#include "i18n/initial_letter.h"
#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"
#include "i18n/study_number.h"
#include "models/calendar.h"
#include "models/text.h"
#include "platform/utf8.h"
#include "ui/cards/class_links.h"

namespace orvane::screens {
std::string decimalSeparatorFor(const LocalizedFormatting& formatting) {
  // The language's separator, as it writes a half: what stands between "0" and "5".
  const std::string half = formatting.number(0.5);
  // Dropping the first and last byte of "0,5" leaves ",". A separator of several bytes survives
  // whole, and a text too short to hold one falls back to the point.
  return half.size() > 2 ? half.substr(1, half.size() - 2) : ".";
}

std::string editorNumber(double value, std::string_view separator) {
  // Fixed notation keeps large and tiny values readable as they were typed; it is still the
  // shortest text that reads back as the same value.
  char buffer[400];
  // The result is not checked because 400 characters hold the longest case: a double in shortest
  // fixed notation needs fewer than 330, sign and leading zeros included.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  // Negative zero would otherwise show its sign in the field.
  if (text == "-0") return "0";
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

std::optional<double> readNumberField(std::string_view text) {
  const std::optional<double> value = parseStudyNumber(text);
  // Infinity and NaN count as unreadable, so callers can compare and calculate without testing for
  // them.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> readWholeNumberField(std::string_view text) {
  const std::string whole = trimmed(text);
  // An optional sign, then digits only: "1.5", "1e3" and "1 2" are not whole numbers.
  std::string_view digits = whole;
  if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // std::from_chars accepts a minus but no plus, so "+7" is read from "7" while "-7" keeps its
  // sign. "+-7" has already failed the digit test, as only one sign is removed.
  const std::string_view number = whole.starts_with('+') ? digits : std::string_view(whole);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number too large for 64 bits sets the error and gives nothing, rather than a clipped value.
  return error == std::errc() && end == number.data() + number.size() ? std::optional(value) : std::nullopt;
}

FieldProblem checkRequired(std::string_view text) {
  return isBlank(text) ? FieldProblem::required : FieldProblem::none;
}

FieldProblem checkPositiveNumber(std::string_view text) {
  const auto value = readNumberField(text);
  // Unreadable text, zero and negative numbers share one answer, since the message for it fits all
  // three.
  return value && *value > 0 ? FieldProblem::none : FieldProblem::numberAboveZero;
}

FieldProblem checkNonNegativeInt(std::string_view text) {
  const auto value = readWholeNumberField(text);
  return value && *value >= 0 ? FieldProblem::none : FieldProblem::wholeNumber;
}

FieldProblem checkNonNegativeNumber(std::string_view text) {
  const auto value = readNumberField(text);
  return value && *value >= 0 ? FieldProblem::none : FieldProblem::number;
}

std::string fieldProblemText(FieldProblem problem, const Catalogue& texts) {
  switch (problem) {
    case FieldProblem::none:
      return {};
    case FieldProblem::required:
      return std::string(texts.i18n("Required"));
    case FieldProblem::numberAboveZero:
      return std::string(texts.i18n("Enter a number above 0"));
    case FieldProblem::wholeNumber:
      return std::string(texts.i18n("Whole number"));
    case FieldProblem::number:
      return std::string(texts.i18n("Enter a number"));
  }
  // Reached only by a value outside the enumerators; with no default case, compilers can warn when
  // a new one is left out.
  return {};
}

std::optional<std::string> studyHoursFromCredits(std::string_view credits, std::string_view separator) {
  const auto value = readNumberField(credits);
  if (!value || *value <= 0) return std::nullopt;
  // Credits of "4.5" give "9", and "1.25" gives "2.5" with the caller's separator in place of the
  // point.
  return editorNumber(*value * 2, separator);
}

void sortMeetings(std::vector<ClassMeeting>& meetings) {
  // Stable, so meetings with the same weekday and start keep the order they had.
  std::stable_sort(meetings.begin(), meetings.end(), [](const ClassMeeting& a, const ClassMeeting& b) {
    return std::pair(a.weekday, a.startMinute) < std::pair(b.weekday, b.startMinute);
  });
}

double scheduledClassHours(const std::vector<ClassMeeting>& meetings) {
  std::int64_t minutes = 0;
  for (const ClassMeeting& meeting : meetings) minutes += meeting.durationMinutes;
  // Minutes are summed as integers and divided once, so no rounding builds up: three classes of 50
  // minutes make 150, which is 2.5 hours. lectureFieldsMatchTimetable compares this result
  // exactly.
  return static_cast<double>(minutes) / 60.0;
}

bool lectureFieldsMatchTimetable(std::string_view lectureHours, std::string_view lectures,
                                 const std::vector<ClassMeeting>& meetings) {
  const auto hours = readNumberField(lectureHours);
  const auto count = readWholeNumberField(lectures);
  // Exact equality suits a field filled by editorNumber from the same sum, because that text
  // stands for the very same double. A rounded entry such as "1.67" for 100 minutes does not
  // match, and neither does an unreadable field.
  return hours && count && *hours == scheduledClassHours(meetings) &&
         *count == static_cast<std::int64_t>(meetings.size());
}

std::string timetableSummary(const std::vector<ClassMeeting>& meetings, std::string_view separator,
                             const Catalogue& texts) {
  const auto count = static_cast<std::int64_t>(meetings.size());
  return fillPlaceholders(texts.i18n("Timetable adds up to {H} h a week across {classes}."),
                          {{"H", editorNumber(scheduledClassHours(meetings), separator)},
                           {"classes", texts.i18np("1 class", "{n} classes", count)}});
}

std::string studyHint(std::string_view studyHours, std::int64_t sessionMinutes,
                      const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  // Unreadable text counts as 0 and so gets the general explanation instead of an amount.
  const double hours = readNumberField(studyHours).value_or(0);
  if (hours <= 0)
    return std::string(
        texts.i18n("Study hours/week is the time you want to put into this course outside lectures."));
  // Whole amounts are written as plain digits, so the "." passed here has no effect; fractions
  // take the language's own format.
  const std::string amount = hours == std::floor(hours) ? editorNumber(hours, ".") : formatting.number(hours);
  return fillPlaceholders(
      texts.i18n("The planner will spread ≈ {S} h of self-study across the week for this course, in "
                 "{m}-min sessions."),
      {{"S", amount}, {"m", std::to_string(sessionMinutes)}});
}

std::string courseDetails(const Course& course, std::int64_t topicCount,
                          const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  // The bullet belongs to the topics part, so a course without topics leaves no separator dangling
  // at the end of the line.
  const std::string topics = topicCount > 0 ? " • " + texts.i18np("1 topic", "{n} topics", topicCount) : "";
  return fillPlaceholders(
      texts.i18n("{credits} credits • {lecture} h lectures • {study} h study/week{topics}"),
      {{"credits", formatting.number(course.credits)},
       {"lecture", formatting.number(course.weeklyLectureHours)},
       {"study", formatting.number(static_cast<double>(course.weeklyStudyMinutes()) / 60.0)},
       {"topics", topics}});
}

std::string daysText(std::int64_t days, const Catalogue& texts) {
  return texts.i18np("1 day", "{n} days", days);
}

std::string courseBadge(std::string_view name) {
  const std::string initial = initialLetter(name);
  return initial.empty() ? "?" : initial;
}

std::string meetingProblemText(MeetingProblem problem, const Catalogue& texts) {
  switch (problem) {
    case MeetingProblem::noDay:
      return std::string(texts.i18n("Pick at least one day."));
    case MeetingProblem::endNotAfterStart:
      return std::string(texts.i18n("The end time must be after the start time."));
    case MeetingProblem::linkMissing:
      return std::string(texts.i18n("Add the link students join the class with."));
    case MeetingProblem::linkNotWeb:
      return std::string(texts.i18n("Enter a web link (http or https) or a meeting app's link."));
  }
  return {};
}

std::variant<MeetingProblem, std::vector<ClassMeeting>> meetingsFromDialog(const MeetingDialogInput& input,
                                                                           const Catalogue& texts) {
  // The checks run in this order and the first failure is the one reported. The times must pass
  // before the duration below is calculated, which keeps it above 0.
  if (input.weekdays.empty()) return MeetingProblem::noDay;
  if (input.start >= input.end) return MeetingProblem::endNotAfterStart;
  // The link is normalized before both checks and stored in that form. For a class that is not
  // online it stays empty, whatever was typed, and is not checked.
  const QString link = input.online ? ui::normalizedClassLink(fromUtf8(input.link)) : QString();
  if (input.online && link.isEmpty()) return MeetingProblem::linkMissing;
  if (input.online && !ui::isOpenableClassLink(link)) return MeetingProblem::linkNotWeb;
  std::string label = trimmed(input.label);
  if (label.empty()) label = texts.i18n("Lecture");
  // The edited record stays on its own day when that is still chosen, else on the first chosen day.
  int keptDay = 0;
  // The set is ordered, so its first element is the earliest chosen day. If a record on day 1 is
  // edited and days 2 and 4 are chosen, day 2 takes over its id and day 4 gets id 0. Exactly one
  // result carries the id, so the record is not duplicated.
  if (input.edited)
    keptDay = input.weekdays.contains(static_cast<int>(input.edited->weekday))
                  ? static_cast<int>(input.edited->weekday)
                  : *input.weekdays.begin();
  std::vector<ClassMeeting> meetings;
  for (const int weekday : input.weekdays) {
    ClassMeeting meeting;
    meeting.id = input.edited && weekday == keptDay ? input.edited->id : 0;
    meeting.courseId = input.edited ? input.edited->courseId : 0;
    meeting.weekday = weekday;
    meeting.startMinute = input.start;
    meeting.durationMinutes = input.end - input.start;
    meeting.label = label;
    // An online class drops any location typed, just as one held in a room drops the link.
    meeting.location = input.online ? std::string() : trimmed(input.location);
    meeting.link = link.toStdString();
    meetings.push_back(meeting);
  }
  return meetings;
}

std::int64_t endAfterStartChange(std::int64_t start, std::int64_t end) {
  // With an end of 600, a start of 540 keeps it, while a start of 630 moves it to 690. From 1410
  // the cap gives 1439, the last minute of the day, instead of 1470.
  return start >= end ? std::min<std::int64_t>(start + 60, 1439) : end;
}

}  // namespace orvane::screens
