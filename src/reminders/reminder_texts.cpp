/*
 * Builds the translated titles and bodies of session and task reminders from the formatting handed
 * in. Titles are a translated prefix followed by the course or task name as given. Session bodies
 * write their time through formatTime; task bodies reach it by way of formatDue, unless they just
 * say that the task is due now.
 */
#include "reminders/reminder_texts.h"

#include "i18n/placeholders.h"

namespace orvane {
namespace {

// Day of month "/" month number.
std::string numericDay(CalendarDay day) {
  const std::chrono::year_month_day date{day};
  return std::to_string(static_cast<unsigned>(date.day())) + "/" +
         std::to_string(static_cast<unsigned>(date.month()));
}

std::string dayText(const LocalizedFormatting& formatting, LocalDateTime moment) {
  try {
    return formatting.date(moment, "MMMEd");
  } catch (const std::exception&) {
    return numericDay(dateOnly(moment));  // no date data for the language
  }
}

}  // namespace

std::string sessionReminderTitle(const LocalizedFormatting& formatting, SessionType type,
                                 std::string_view courseName) {
  const Catalogue& texts = formatting.texts();
  const std::string_view prefix =
      type == SessionType::review ? texts.i18n("Review time: ") : texts.i18n("Study time: ");
  return std::string(prefix) + std::string(courseName);
}

std::string sessionReminderBody(const LocalizedFormatting& formatting, std::int64_t durationMinutes,
                                std::int64_t startMinute) {
  // The placeholders are filled one after the other: the first call's result, still holding
  // {time}, is the template of the second.
  const std::string text = fillPlaceholder(formatting.texts().i18n("{minutes} min session starts at {time}"),
                                           "minutes", std::to_string(durationMinutes));
  return fillPlaceholder(text, "time", formatTime(formatting, startMinute));
}

std::string taskReminderTitle(const LocalizedFormatting& formatting, std::string_view taskTitle) {
  return std::string(formatting.texts().i18n("Task due: ")) + std::string(taskTitle);
}

std::string taskReminderBody(const LocalizedFormatting& formatting, LocalDateTime dueAt,
                             std::int64_t minutesBefore) {
  const Catalogue& texts = formatting.texts();
  // Only a reminder with no lead time says "Due now"; with any other lead the body names the due
  // moment itself, not the minutes left.
  if (minutesBefore == 0) return std::string(texts.i18n("Due now"));
  return std::string(texts.i18n("Due ")) + formatDue(formatting, dueAt);
}

std::string formatTime(const LocalizedFormatting& formatting, std::int64_t minuteOfDay) {
  // Minute 545 splits into hour 9 (545 / 60) and minute 5 (545 % 60).
  return formatting.timeOfDay(static_cast<int>(minuteOfDay / 60), static_cast<int>(minuteOfDay % 60));
}

std::string formatDue(const LocalizedFormatting& formatting, LocalDateTime moment) {
  return dayText(formatting, moment) + " · " + formatTime(formatting, minuteOfDay(moment));
}

}  // namespace orvane
