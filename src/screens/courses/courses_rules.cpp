/*
 * Turns typed text into numbers or problems, numbers back into field text, and course data into
 * the phrases the card and the editor show, all without touching a widget. The check functions
 * build on the read functions, so a field that passes its check can be read again when the course
 * is built. Language and decimal separator come from the caller. meetingsFromDialog likewise gives
 * either the first problem found or a complete list of meetings.
 */
#include "screens/courses/courses_rules.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "i18n/localized_formatting.h"
#include "i18n/study_number.h"
#include "models/calendar.h"
#include "ui/cards/class_links.h"

namespace orvane::screens {
namespace {

// The literals hold accented letters in UTF-8, so they are decoded as such.
QString pickText(bool spanish, const char* english, const char* es) {
  return QString::fromUtf8(spanish ? es : english);
}

// Only exactly 1 takes the singular, so 0 gives "0 days". The copy is needed because replace
// changes the string it is called on.
QString plural(std::int64_t count, const QString& one, const QString& other) {
  return count == 1 ? one : QString(other).replace(QStringLiteral("{n}"), QString::number(count));
}

}  // namespace

QString decimalSeparatorFor(bool spanish) {
  return spanish ? QStringLiteral(",") : QStringLiteral(".");
}

QString editorNumber(double value, const QString& separator) {
  // Fixed notation keeps large and tiny values readable as they were typed; it is still the
  // shortest text that reads back as the same value.
  char buffer[400];
  // The buffer covers the extremes of a double in fixed notation: about 309 digits for the largest
  // and some 330 characters for the tiniest, so the result needs no error check.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
  // Negative zero would otherwise show its sign in the field.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text.replace(QLatin1Char('.'), separator);
}

std::optional<double> readNumberField(const QString& text) {
  const std::optional<double> value = parseStudyNumber(text.toStdString());
  // Infinity would pass a check for being above 0, so values that are not finite are refused here
  // for the checks as well.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> readWholeNumberField(const QString& text) {
  // The pattern admits digits with an optional sign, so "2.0" is refused even though its value is
  // whole. Compiled once and reused.
  static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
  const QString trimmedText = text.trimmed();
  if (!whole.match(trimmedText).hasMatch()) return std::nullopt;
  bool ok = false;
  const qlonglong value = trimmedText.toLongLong(&ok);
  // Digits alone do not guarantee a fit: twenty nines pass the pattern but overflow 64 bits, and
  // ok is then false.
  return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

FieldProblem checkRequired(const QString& text) {
  return text.trimmed().isEmpty() ? FieldProblem::required : FieldProblem::none;
}

// Zero fails here but passes checkNonNegativeNumber, so a course needs credits and study hours but
// may have no lecture hours.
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

QString fieldProblemText(FieldProblem problem, bool spanish) {
  switch (problem) {
    case FieldProblem::none:
      return {};
    case FieldProblem::required:
      return pickText(spanish, "Required", "Obligatorio");
    case FieldProblem::numberAboveZero:
      return pickText(spanish, "Enter a number above 0", "Introduce un número mayor que 0");
    case FieldProblem::wholeNumber:
      return pickText(spanish, "Whole number", "Número entero");
    case FieldProblem::number:
      return pickText(spanish, "Enter a number", "Introduce un número");
  }
  // Reached only by a value outside the enumeration; the switch has no default, so compilers can
  // warn when a new problem lacks a text.
  return {};
}

// Two study hours for each credit: "4.5" gives "9". Without a positive number there is no
// suggestion, and the caller keeps what it has.
std::optional<QString> studyHoursFromCredits(const QString& credits, const QString& separator) {
  const auto value = readNumberField(credits);
  if (!value || *value <= 0) return std::nullopt;
  return editorNumber(*value * 2, separator);
}

// Orders by weekday, then start minute. The stable sort leaves meetings with the same day and
// start in the order they had.
void sortMeetings(std::vector<ClassMeeting>& meetings) {
  std::stable_sort(meetings.begin(), meetings.end(), [](const ClassMeeting& a, const ClassMeeting& b) {
    return std::pair(a.weekday, a.startMinute) < std::pair(b.weekday, b.startMinute);
  });
}

// Adds whole minutes and divides once, so no rounding builds up: three classes of 50 minutes are
// 150 minutes, or 2.5 hours.
double scheduledClassHours(const std::vector<ClassMeeting>& meetings) {
  std::int64_t minutes = 0;
  for (const ClassMeeting& meeting : meetings) minutes += meeting.durationMinutes;
  return static_cast<double>(minutes) / 60.0;
}

bool lectureFieldsMatchTimetable(const QString& lectureHours, const QString& lectures,
                                 const std::vector<ClassMeeting>& meetings) {
  const auto hours = readNumberField(lectureHours);
  const auto count = readWholeNumberField(lectures);
  // Exact comparison works because editorNumber writes text that reads back as the same double, so
  // fields filled from the timetable match it.
  return hours && count && *hours == scheduledClassHours(meetings) &&
         *count == static_cast<std::int64_t>(meetings.size());
}

QString timetableSummary(const std::vector<ClassMeeting>& meetings, const QString& separator, bool spanish) {
  const auto count = static_cast<std::int64_t>(meetings.size());
  const QString classes = spanish ? plural(count, QStringLiteral("1 clase"), QStringLiteral("{n} clases"))
                                  : plural(count, QStringLiteral("1 class"), QStringLiteral("{n} classes"));
  return pickText(spanish, "Timetable adds up to {H} h a week across {classes}.",
                  "El horario suma {H} h a la semana en {classes}.")
      .replace(QStringLiteral("{H}"), editorNumber(scheduledClassHours(meetings), separator))
      .replace(QStringLiteral("{classes}"), classes);
}

QString studyHint(const QString& studyHours, std::int64_t sessionMinutes,
                  const LocalizedFormatting& formatting) {
  const bool spanish = formatting.languageCode() == "es";
  // Unreadable hours become 0 and get the general explanation, the same as an empty field.
  const double hours = readNumberField(studyHours).value_or(0);
  if (hours <= 0)
    return pickText(spanish,
                    "Study hours/week is the time you want to put into this course outside lectures.",
                    "Las horas de estudio semanales son el tiempo que quieres dedicar a esta asignatura "
                    "fuera de clase.");
  // Whole amounts have no decimals, so the separator passed here never shows; other amounts are
  // written by the formatter for its language.
  const QString amount = hours == std::floor(hours) ? editorNumber(hours, QStringLiteral("."))
                                                    : QString::fromStdString(formatting.number(hours));
  return pickText(spanish,
                  "The planner will spread ≈ {S} h of self-study across the week for this course, in "
                  "{m}-min sessions.",
                  "El planificador distribuirá ≈ {S} h de estudio a lo largo de la semana para esta "
                  "asignatura, en sesiones de {m} min.")
      .replace(QStringLiteral("{S}"), amount)
      .replace(QStringLiteral("{m}"), QString::number(sessionMinutes));
}

// Study time comes from the course's weekly minutes divided by 60, not from the hours field
// directly. Without topics the last placeholder is replaced by an empty text, so no bullet is left
// hanging.
QString courseDetails(const Course& course, std::int64_t topicCount, const LocalizedFormatting& formatting) {
  const bool spanish = formatting.languageCode() == "es";
  const auto number = [&formatting](double value) {
    return QString::fromStdString(formatting.number(value));
  };
  QString topics;
  if (topicCount > 0)
    topics = QStringLiteral(" • ") +
             (spanish ? plural(topicCount, QStringLiteral("1 tema"), QStringLiteral("{n} temas"))
                      : plural(topicCount, QStringLiteral("1 topic"), QStringLiteral("{n} topics")));
  return pickText(spanish, "{credits} credits • {lecture} h lectures • {study} h study/week{topics}",
                  "{credits} créditos • {lecture} h de clase • {study} h de estudio/semana{topics}")
      .replace(QStringLiteral("{credits}"), number(course.credits))
      .replace(QStringLiteral("{lecture}"), number(course.weeklyLectureHours))
      .replace(QStringLiteral("{study}"), number(static_cast<double>(course.weeklyStudyMinutes()) / 60.0))
      .replace(QStringLiteral("{topics}"), topics);
}

QString daysText(std::int64_t days, bool spanish) {
  return spanish ? plural(days, QStringLiteral("1 día"), QStringLiteral("{n} días"))
                 : plural(days, QStringLiteral("1 day"), QStringLiteral("{n} days"));
}

QString courseBadge(const QString& name) {
  // Also guards the access to the first character below.
  if (name.isEmpty()) return QStringLiteral("?");
  // One user-perceived character: a base letter with its combining marks, or a surrogate pair.
  qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  while (length < name.size() && name.at(length).isMark()) ++length;
  // Capitalised after the cut, so a base letter and its marks are converted together.
  return name.left(length).toUpper();
}

QString meetingProblemText(MeetingProblem problem, bool spanish) {
  switch (problem) {
    case MeetingProblem::noDay:
      return pickText(spanish, "Pick at least one day.", "Elige al menos un día.");
    case MeetingProblem::endNotAfterStart:
      return pickText(spanish, "The end time must be after the start time.",
                      "La hora de fin debe ser posterior a la de inicio.");
    case MeetingProblem::linkMissing:
      return pickText(spanish, "Add the link students join the class with.",
                      "Añade el enlace para unirse a la clase.");
    case MeetingProblem::linkNotWeb:
      return pickText(spanish, "Enter a web link (http or https) or a meeting app's link.",
                      "Introduce un enlace web (http o https) o el de una aplicación de reuniones.");
  }
  return {};
}

// Checks run in a fixed order and the first problem is returned, so one message shows at a time.
// On success there is one meeting for each chosen weekday, alike except for the day and the id.
std::variant<MeetingProblem, std::vector<ClassMeeting>> meetingsFromDialog(const MeetingDialogInput& input,
                                                                           bool spanish) {
  if (input.weekdays.empty()) return MeetingProblem::noDay;
  if (input.start >= input.end) return MeetingProblem::endNotAfterStart;
  // A link typed for a class that is not online is dropped, just as the location is dropped for an
  // online one.
  const QString link = input.online ? ui::normalizedClassLink(input.link) : QString();
  if (input.online && link.isEmpty()) return MeetingProblem::linkMissing;
  if (input.online && !ui::isOpenableClassLink(link)) return MeetingProblem::linkNotWeb;
  QString label = input.label.trimmed();
  if (label.isEmpty()) label = pickText(spanish, "Lecture", "Clase");
  // The edited record stays on its own day when that is still chosen, else on the first chosen day.
  int keptDay = 0;
  // Editing a meeting on day 1 with days 1 and 3 chosen keeps the record on day 1 and adds a new
  // one on day 3. With only 3 and 5 chosen, the record moves to the first of them.
  if (input.edited)
    keptDay = input.weekdays.contains(static_cast<int>(input.edited->weekday))
                  ? static_cast<int>(input.edited->weekday)
                  : *input.weekdays.begin();
  std::vector<ClassMeeting> meetings;
  for (const int weekday : input.weekdays) {
    ClassMeeting meeting;
    // Only one meeting may carry the stored id; the others get 0 and count as new.
    meeting.id = input.edited && weekday == keptDay ? input.edited->id : 0;
    meeting.courseId = input.edited ? input.edited->courseId : 0;
    meeting.weekday = weekday;
    meeting.startMinute = input.start;
    // Above zero, because a start at or after the end was refused earlier.
    meeting.durationMinutes = input.end - input.start;
    meeting.label = label.toStdString();
    meeting.location = input.online ? std::string() : input.location.trimmed().toStdString();
    meeting.link = link.toStdString();
    meetings.push_back(meeting);
  }
  return meetings;
}

// Moves the end an hour past a start that has reached it, but not beyond 23:59: start 600 with end
// 570 gives 660, and start 1410 gives 1439. An end that is still later stays as it is.
std::int64_t endAfterStartChange(std::int64_t start, std::int64_t end) {
  return start >= end ? std::min<std::int64_t>(start + 60, 1439) : end;
}

}  // namespace orvane::screens
