#pragma once
// The course list's and the course editor's rules, free of widgets: number texts, field checks, the
// timetable summary, the study hint, the card lines and what the class meeting dialog answers.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "i18n/catalogue.h"
#include "models/class_meeting.h"
#include "models/course.h"

namespace orvane {
class LocalizedFormatting;
}

namespace orvane::screens {

// The language's decimal separator: "," in Spanish, "." in English.
std::string decimalSeparatorFor(const LocalizedFormatting& formatting);

// A whole value as its integer text ("3"); otherwise the shortest decimal text that reads back as the
// value ("2.5", "0.75"), with `separator` for the point.
std::string editorNumber(double value, std::string_view separator);

// Why a form field is refused; `none` when it is accepted.
enum class FieldProblem { none, required, numberAboveZero, wholeNumber, number };

FieldProblem checkRequired(std::string_view text);
FieldProblem checkPositiveNumber(std::string_view text);
FieldProblem checkNonNegativeInt(std::string_view text);
FieldProblem checkNonNegativeNumber(std::string_view text);
// The message shown under the field; empty for `none`.
std::string fieldProblemText(FieldProblem problem, const Catalogue& texts);

// Reads a number field with either decimal separator; nothing when it does not read.
std::optional<double> readNumberField(std::string_view text);
// The trimmed text as a whole number (digits only, optionally signed); nothing otherwise.
std::optional<std::int64_t> readWholeNumberField(std::string_view text);

// Study hours filled in from the credits: twice the credits when they read above 0, else nothing.
std::optional<std::string> studyHoursFromCredits(std::string_view credits, std::string_view separator);

// Meetings ordered by weekday, then start minute.
void sortMeetings(std::vector<ClassMeeting>& meetings);
// The class hours of a week of meetings.
double scheduledClassHours(const std::vector<ClassMeeting>& meetings);
// Whether the lecture fields already say what the timetable adds up to.
bool lectureFieldsMatchTimetable(std::string_view lectureHours, std::string_view lectures,
                                 const std::vector<ClassMeeting>& meetings);
// "Timetable adds up to {H} h a week across {classes}." in the language in effect.
std::string timetableSummary(const std::vector<ClassMeeting>& meetings, std::string_view separator,
                             const Catalogue& texts);

// The line under the study-hours field.
std::string studyHint(std::string_view studyHours, std::int64_t sessionMinutes,
                      const LocalizedFormatting& formatting);

// The course card's details line and the "1 day" / "{n} days" of its next exam.
std::string courseDetails(const Course& course, std::int64_t topicCount,
                          const LocalizedFormatting& formatting);
std::string daysText(std::int64_t days, const Catalogue& texts);
// The upper-case first character of the name, "?" for an empty name.
std::string courseBadge(std::string_view name);

// What the class meeting dialog was given when confirmed.
struct MeetingDialogInput {
  std::set<int> weekdays;
  std::int64_t start = 540;
  std::int64_t end = 600;
  std::string label;
  std::string location;
  std::string link;
  bool online = false;
  std::optional<ClassMeeting> edited;
};

// Why the class meeting dialog stays open.
enum class MeetingProblem { noDay, endNotAfterStart, linkMissing, linkNotWeb };
std::string meetingProblemText(MeetingProblem problem, const Catalogue& texts);

// The meetings the dialog answers, one per chosen weekday in ascending order, or why it cannot.
std::variant<MeetingProblem, std::vector<ClassMeeting>> meetingsFromDialog(const MeetingDialogInput& input,
                                                                           const Catalogue& texts);

// The end after a new start was chosen: kept when still later, else start + 60 minutes, at most 23:59.
std::int64_t endAfterStartChange(std::int64_t start, std::int64_t end);

}  // namespace orvane::screens
