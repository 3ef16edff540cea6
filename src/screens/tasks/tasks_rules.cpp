/*
 * Decides how tasks are grouped, when the grouping next changes, and what the due and reminder
 * texts say. The functions take the current time or day as an argument instead of reading a clock,
 * so a caller can use one moment for a whole pass. regroupDelay() builds on nextRegroupBoundary(),
 * whose limits must match those in groupTasks().
 */
#include "screens/tasks/tasks_rules.h"

#include <algorithm>

#include "i18n/catalogue.h"
#include "i18n/localized_formatting.h"

namespace orvane::screens {

using namespace std::chrono;

// Completion is tested first, so a finished task is never overdue. At 14:00, an open task due
// 13:59 is overdue, one due at 14:00 or 23:30 belongs to today, and one due at midnight is
// upcoming. Open groups keep the order of the input.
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
  // The stable sort leaves tasks completed at the same moment in their input order.
  std::stable_sort(
      groups.completed.begin(), groups.completed.end(),
      [](const PlannerTask& a, const PlannerTask& b) { return *a.completedAt > *b.completedAt; });
  return groups;
}

// With now at 14:00 and open tasks due at 13:00, 16:00 and 18:00, the result is 16:00. Without a
// later due moment today it is midnight, when tomorrow's tasks become today's.
LocalDateTime nextRegroupBoundary(const std::vector<PlannerTask>& tasks, LocalDateTime now) {
  LocalDateTime boundary{dateOnly(now) + days{1}};
  for (const PlannerTask& task : tasks)
    if (!task.completedAt && task.dueAt > now && task.dueAt < boundary) boundary = task.dueAt;
  return boundary;
}

// A task due at 16:00 is not overdue at 16:00 itself, so the extra second carries the refresh past
// the boundary. From 15:59:58.5 the wait is 2500 ms.
milliseconds regroupDelay(const std::vector<PlannerTask>& tasks, LocalDateTime now) {
  return ceil<milliseconds>(nextRegroupBoundary(tasks, now) - now + seconds{1});
}

std::string formatTaskDue(const LocalizedFormatting& formatting, LocalDateTime due, CalendarDay today) {
  const hh_mm_ss<microseconds> clock{due - dateOnly(due)};
  const std::string time = formatting.timeOfDay(static_cast<int>(clock.hours().count()),
                                                static_cast<int>(clock.minutes().count()));
  const Catalogue& texts = formatting.texts();
  // Counts calendar days, not spans of 24 hours: at 23:50, a task due at 00:30 is already
  // "Tomorrow". Past days give a negative count and fall through to the date.
  const auto daysAhead = (dateOnly(due) - today).count();
  if (daysAhead == 0) return std::string(texts.i18n("Today · ")) + time;
  if (daysAhead == 1) return std::string(texts.i18n("Tomorrow · ")) + time;
  const bool sameYear = year_month_day{dateOnly(due)}.year() == year_month_day{today}.year();
  return formatting.date(due, sameYear ? "MMMEd" : "yMMMEd") + " · " + time;
}

std::string reminderLabel(const Catalogue& texts, std::optional<std::int64_t> minutes) {
  if (!minutes) return std::string(texts.i18n("No reminder"));
  switch (*minutes) {
    case 0:
      return std::string(texts.i18n("At due time"));
    case 60:
      return std::string(texts.i18n("1 hour before"));
    case 1440:
      return std::string(texts.i18n("1 day before"));
    // Only exactly 60 and 1440 are put in hours or days; 120 reads "120 min before".
    default:
      return std::to_string(*minutes) + std::string(texts.i18n(" min before"));
  }
}

// Drops the minutes, then adds two hours: 14:25 gives 16:00, and 23:10 gives 01:00 the next day.
// The proposal is thus more than one and at most two hours ahead.
LocalDateTime proposedDueAt(LocalDateTime now) {
  return floor<hours>(now) + hours{2};
}

// A course that ends today is still offered. An empty selectedId equals no course id, so it lets
// no ended course through.
std::vector<Course> offeredCourses(const std::vector<Course>& courses, CalendarDay today,
                                   std::optional<std::int64_t> selectedId) {
  std::vector<Course> offered;
  for (const Course& course : courses)
    if (course.endDate >= today || course.id == selectedId) offered.push_back(course);
  return offered;
}

// The first cause that applies wins, so notifications being off hides a time that has passed. For
// a task due at 16:00 with 30 minutes, the reminder falls at 15:30 and counts as passed from 15:30
// on.
ReminderWarning reminderWarning(std::optional<std::int64_t> reminderMinutes, LocalDateTime dueAt,
                                const ReminderCircumstances& circumstances) {
  if (!reminderMinutes) return ReminderWarning::none;
  if (!circumstances.notificationsEnabled) return ReminderWarning::notificationsOff;
  if (!circumstances.notificationServiceAnswers) return ReminderWarning::noNotificationService;
  if (dueAt - minutes{*reminderMinutes} <= circumstances.now) return ReminderWarning::alreadyPassed;
  return ReminderWarning::none;
}

std::string_view reminderWarningText(const Catalogue& texts, ReminderWarning warning) {
  switch (warning) {
    case ReminderWarning::notificationsOff:
      return texts.i18n("Notifications are off in Settings, so this reminder won't fire.");
    case ReminderWarning::noNotificationService:
      return texts.i18n("No notification service answers on this desktop, so this reminder won't be shown.");
    case ReminderWarning::alreadyPassed:
      return texts.i18n("That reminder time has already passed, so it won't fire.");
    case ReminderWarning::none:
      break;
  }
  return {};
}

}  // namespace orvane::screens
