/*
 * Works out how tasks are grouped, worded and checked, from the values passed in: the functions
 * take the current moment or day as an argument and never read a clock. groupTasks() splits the
 * list by completion and due moment, nextRegroupBoundary() finds when that split is next due to
 * change, and regroupDelay() turns this into a waiting time. The rest serves the editor's
 * proposals, choices and warnings, and the text of a due moment.
 */
#include "screens/tasks/tasks_rules.h"

#include <algorithm>

#include "i18n/language.h"
#include "i18n/localized_formatting.h"

namespace orvane::screens {

using namespace std::chrono;

// The order of the tests matters. A finished task is never overdue, however late it was, and a
// task due at 09:00 today is overdue at 10:00 rather than in today's group. One due exactly now is
// not yet overdue. The open groups keep the order of the input.
TaskGroups groupTasks(const std::vector<PlannerTask>& tasks, LocalDateTime now) {
  TaskGroups groups;
  const CalendarDay today = dateOnly(now);
  for (const PlannerTask& task : tasks) {
    if (task.completedAt)
      groups.completed.push_back(task);
    else if (task.dueAt < now)
      groups.overdue.push_back(task);
    else if (dateOnly(task.dueAt) == today)
      groups.today.push_back(task);
    else
      groups.upcoming.push_back(task);
  }
  // Latest completion first, with ties left in input order. Reading completedAt is valid as only
  // tasks that have one were put in this group.
  std::stable_sort(
      groups.completed.begin(), groups.completed.end(),
      [](const PlannerTask& a, const PlannerTask& b) { return *a.completedAt > *b.completedAt; });
  return groups;
}

LocalDateTime nextRegroupBoundary(const std::vector<PlannerTask>& tasks, LocalDateTime now) {
  // Midnight is the latest boundary, since tomorrow's tasks then become today's. At 14:00, open
  // tasks due at 13:00 and 16:30 give 16:30.
  LocalDateTime boundary{dateOnly(now) + days{1}};
  for (const PlannerTask& task : tasks)
    if (!task.completedAt && task.dueAt > now && task.dueAt < boundary) boundary = task.dueAt;
  return boundary;
}

milliseconds regroupDelay(const std::vector<PlannerTask>& tasks, LocalDateTime now) {
  // The extra second carries the wait past the due moment, at which a task still isn't overdue.
  // Two seconds before the boundary this gives 3000 ms, and ceil keeps fractions from shortening
  // the wait.
  return ceil<milliseconds>(nextRegroupBoundary(tasks, now) - now + seconds{1});
}

std::string formatTaskDue(const LocalizedFormatting& formatting, LocalDateTime due, CalendarDay today,
                          bool desktopUses24Hour) {
  const hh_mm_ss<microseconds> clock{due - dateOnly(due)};
  const std::string time = formatting.timeOfDay(static_cast<int>(clock.hours().count()),
                                                static_cast<int>(clock.minutes().count()), desktopUses24Hour);
  const std::string_view language = formatting.languageCode();
  // Counts calendar days, not spans of 24 hours: at 23:50 a task due at 00:10 is one day ahead.
  // Past days are negative and get the dated form.
  const auto daysAhead = (dateOnly(due) - today).count();
  if (daysAhead == 0) return std::string(pick(language, "Today · ", "Hoy · ")) + time;
  if (daysAhead == 1) return std::string(pick(language, "Tomorrow · ", "Mañana · ")) + time;
  const bool sameYear = year_month_day{dateOnly(due)}.year() == year_month_day{today}.year();
  return formatting.date(due, sameYear ? "MMMEd" : "yMMMEd") + " · " + time;
}

std::string reminderLabel(std::string_view languageCode, std::optional<std::int64_t> minutes) {
  if (!minutes) return std::string(pick(languageCode, "No reminder", "Sin recordatorio"));
  switch (*minutes) {
    case 0:
      return std::string(pick(languageCode, "At due time", "A la hora límite"));
    case 60:
      return std::string(pick(languageCode, "1 hour before", "1 hora antes"));
    case 1440:
      return std::string(pick(languageCode, "1 day before", "1 día antes"));
    // Other values stay in minutes, so 120 reads "120 min before".
    default:
      return std::to_string(*minutes) + std::string(pick(languageCode, " min before", " min antes"));
  }
}

LocalDateTime proposedDueAt(LocalDateTime now) {
  // Both 14:00 and 14:59 give 16:00, so the proposal is a full hour, more than one hour and at
  // most two ahead.
  return floor<hours>(now) + hours{2};
}

std::vector<Course> offeredCourses(const std::vector<Course>& courses, CalendarDay today,
                                   std::optional<std::int64_t> selectedId) {
  std::vector<Course> offered;
  // A course ending today is still offered. An empty selectedId equals no id, so it adds nothing.
  for (const Course& course : courses)
    if (course.endDate >= today || course.id == selectedId) offered.push_back(course);
  return offered;
}

// The first reason that applies wins, so a reminder that is also too late reports switched-off
// notifications first.
ReminderWarning reminderWarning(std::optional<std::int64_t> reminderMinutes, LocalDateTime dueAt,
                                const ReminderCircumstances& circumstances) {
  if (!reminderMinutes) return ReminderWarning::none;
  if (!circumstances.notificationsEnabled) return ReminderWarning::notificationsOff;
  if (!circumstances.notificationServiceAnswers) return ReminderWarning::noNotificationService;
  // Due at 15:00 with 30 minutes' notice, the reminder counts as passed from 14:30 on, that moment
  // included.
  if (dueAt - minutes{*reminderMinutes} <= circumstances.now) return ReminderWarning::alreadyPassed;
  return ReminderWarning::none;
}

std::string_view reminderWarningText(std::string_view languageCode, ReminderWarning warning) {
  switch (warning) {
    case ReminderWarning::notificationsOff:
      return pick(languageCode, "Notifications are off in Settings, so this reminder won't fire.",
                  "Las notificaciones están desactivadas en Ajustes, así que este recordatorio no sonará.");
    case ReminderWarning::noNotificationService:
      return pick(languageCode,
                  "No notification service answers on this desktop, so this reminder won't be shown.",
                  "Ningún servicio de notificaciones responde en este escritorio, así que este "
                  "recordatorio no se mostrará.");
    case ReminderWarning::alreadyPassed:
      return pick(languageCode, "That reminder time has already passed, so it won't fire.",
                  "Esa hora de aviso ya pasó, así que no sonará.");
    case ReminderWarning::none:
      break;
  }
  return {};
}

}  // namespace orvane::screens
