#include "screens/courses/courses_rules.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "i18n/localized_formatting.h"
#include "i18n/study_number.h"
#include "models/calendar.h"
#include "platform/utf8.h"
#include "ui/cards/class_links.h"

namespace orvane::screens {
QString decimalSeparatorFor(const LocalizedFormatting& formatting) {
  // The language's separator, as it writes a half.
  return fromUtf8(formatting.number(0.5)).mid(1, 1);
}

QString editorNumber(double value, const QString& separator) {
  // Fixed notation keeps large and tiny values readable as they were typed; it is still the
  // shortest text that reads back as the same value.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text.replace(QLatin1Char('.'), separator);
}

std::optional<double> readNumberField(const QString& text) {
  const std::optional<double> value = parseStudyNumber(text.toStdString());
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> readWholeNumberField(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
  const QString trimmedText = text.trimmed();
  if (!whole.match(trimmedText).hasMatch()) return std::nullopt;
  bool ok = false;
  const qlonglong value = trimmedText.toLongLong(&ok);
  return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

FieldProblem checkRequired(const QString& text) {
  return text.trimmed().isEmpty() ? FieldProblem::required : FieldProblem::none;
}

FieldProblem checkPositiveNumber(const QString& text) {
  const auto value = readNumberField(text);
  return value && *value > 0 ? FieldProblem::none : FieldProblem::numberAboveZero;
}

FieldProblem checkNonNegativeInt(const QString& text) {
  const auto value = readWholeNumberField(text);
  return value && *value >= 0 ? FieldProblem::none : FieldProblem::wholeNumber;
}

FieldProblem checkNonNegativeNumber(const QString& text) {
  const auto value = readNumberField(text);
  return value && *value >= 0 ? FieldProblem::none : FieldProblem::number;
}

QString fieldProblemText(FieldProblem problem, const Catalogue& texts) {
  switch (problem) {
    case FieldProblem::none:
      return {};
    case FieldProblem::required:
      return fromUtf8(texts.i18n("Required"));
    case FieldProblem::numberAboveZero:
      return fromUtf8(texts.i18n("Enter a number above 0"));
    case FieldProblem::wholeNumber:
      return fromUtf8(texts.i18n("Whole number"));
    case FieldProblem::number:
      return fromUtf8(texts.i18n("Enter a number"));
  }
  return {};
}

std::optional<QString> studyHoursFromCredits(const QString& credits, const QString& separator) {
  const auto value = readNumberField(credits);
  if (!value || *value <= 0) return std::nullopt;
  return editorNumber(*value * 2, separator);
}

void sortMeetings(std::vector<ClassMeeting>& meetings) {
  std::stable_sort(meetings.begin(), meetings.end(), [](const ClassMeeting& a, const ClassMeeting& b) {
    return std::pair(a.weekday, a.startMinute) < std::pair(b.weekday, b.startMinute);
  });
}

double scheduledClassHours(const std::vector<ClassMeeting>& meetings) {
  std::int64_t minutes = 0;
  for (const ClassMeeting& meeting : meetings) minutes += meeting.durationMinutes;
  return static_cast<double>(minutes) / 60.0;
}

bool lectureFieldsMatchTimetable(const QString& lectureHours, const QString& lectures,
                                 const std::vector<ClassMeeting>& meetings) {
  const auto hours = readNumberField(lectureHours);
  const auto count = readWholeNumberField(lectures);
  return hours && count && *hours == scheduledClassHours(meetings) &&
         *count == static_cast<std::int64_t>(meetings.size());
}

QString timetableSummary(const std::vector<ClassMeeting>& meetings, const QString& separator,
                         const Catalogue& texts) {
  const auto count = static_cast<std::int64_t>(meetings.size());
  const QString classes = fromUtf8(texts.i18np("1 class", "{n} classes", count));
  return fromUtf8(texts.i18n("Timetable adds up to {H} h a week across {classes}."))
      .replace(QStringLiteral("{H}"), editorNumber(scheduledClassHours(meetings), separator))
      .replace(QStringLiteral("{classes}"), classes);
}

QString studyHint(const QString& studyHours, std::int64_t sessionMinutes,
                  const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  const double hours = readNumberField(studyHours).value_or(0);
  if (hours <= 0)
    return fromUtf8(
        texts.i18n("Study hours/week is the time you want to put into this course outside lectures."));
  const QString amount = hours == std::floor(hours) ? editorNumber(hours, QStringLiteral("."))
                                                    : QString::fromStdString(formatting.number(hours));
  return fromUtf8(
             texts.i18n("The planner will spread ≈ {S} h of self-study across the week for this course, in "
                        "{m}-min sessions."))
      .replace(QStringLiteral("{S}"), amount)
      .replace(QStringLiteral("{m}"), QString::number(sessionMinutes));
}

QString courseDetails(const Course& course, std::int64_t topicCount, const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  const auto number = [&formatting](double value) {
    return QString::fromStdString(formatting.number(value));
  };
  QString topics;
  if (topicCount > 0)
    topics = QStringLiteral(" • ") + fromUtf8(texts.i18np("1 topic", "{n} topics", topicCount));
  return fromUtf8(texts.i18n("{credits} credits • {lecture} h lectures • {study} h study/week{topics}"))
      .replace(QStringLiteral("{credits}"), number(course.credits))
      .replace(QStringLiteral("{lecture}"), number(course.weeklyLectureHours))
      .replace(QStringLiteral("{study}"), number(static_cast<double>(course.weeklyStudyMinutes()) / 60.0))
      .replace(QStringLiteral("{topics}"), topics);
}

QString daysText(std::int64_t days, const Catalogue& texts) {
  return fromUtf8(texts.i18np("1 day", "{n} days", days));
}

QString courseBadge(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("?");
  // One user-perceived character: a base letter with its combining marks, or a surrogate pair.
  qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  while (length < name.size() && name.at(length).isMark()) ++length;
  return name.left(length).toUpper();
}

QString meetingProblemText(MeetingProblem problem, const Catalogue& texts) {
  switch (problem) {
    case MeetingProblem::noDay:
      return fromUtf8(texts.i18n("Pick at least one day."));
    case MeetingProblem::endNotAfterStart:
      return fromUtf8(texts.i18n("The end time must be after the start time."));
    case MeetingProblem::linkMissing:
      return fromUtf8(texts.i18n("Add the link students join the class with."));
    case MeetingProblem::linkNotWeb:
      return fromUtf8(texts.i18n("Enter a web link (http or https) or a meeting app's link."));
  }
  return {};
}

std::variant<MeetingProblem, std::vector<ClassMeeting>> meetingsFromDialog(const MeetingDialogInput& input,
                                                                           const Catalogue& texts) {
  if (input.weekdays.empty()) return MeetingProblem::noDay;
  if (input.start >= input.end) return MeetingProblem::endNotAfterStart;
  const QString link = input.online ? ui::normalizedClassLink(input.link) : QString();
  if (input.online && link.isEmpty()) return MeetingProblem::linkMissing;
  if (input.online && !ui::isOpenableClassLink(link)) return MeetingProblem::linkNotWeb;
  QString label = input.label.trimmed();
  if (label.isEmpty()) label = fromUtf8(texts.i18n("Lecture"));
  // The edited record stays on its own day when that is still chosen, else on the first chosen day.
  int keptDay = 0;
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
    meeting.label = label.toStdString();
    meeting.location = input.online ? std::string() : input.location.trimmed().toStdString();
    meeting.link = link.toStdString();
    meetings.push_back(meeting);
  }
  return meetings;
}

std::int64_t endAfterStartChange(std::int64_t start, std::int64_t end) {
  return start >= end ? std::min<std::int64_t>(start + 60, 1439) : end;
}

}  // namespace orvane::screens
