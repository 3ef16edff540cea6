#pragma once
// The rules of the task list that need no widgets: grouping, the moment to regroup, the due and
// reminder texts, the editor's starting due time, its course choices and its reminder warning.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "i18n/catalogue.h"

#include "models/course.h"
#include "models/planner_task.h"

namespace orvane {
class LocalizedFormatting;
}

namespace orvane::screens {

struct TaskGroups {
  std::vector<PlannerTask> overdue, today, upcoming;  // in due order
  std::vector<PlannerTask> completed;                 // newest completion first
};

// Sorts `tasks` (in due order) into exactly one group each, as of `now`.
TaskGroups groupTasks(const std::vector<PlannerTask>& tasks, LocalDateTime now);

// The next moment a task changes group: the earliest due moment of an open task after `now` and
// before the coming midnight, else that midnight.
LocalDateTime nextRegroupBoundary(const std::vector<PlannerTask>& tasks, LocalDateTime now);

// How long to wait before regrouping: one second past the boundary, in whole milliseconds rounded up.
std::chrono::milliseconds regroupDelay(const std::vector<PlannerTask>& tasks, LocalDateTime now);

// "Today · 4:00 PM", "Tomorrow · …", or the date ("MMMEd", with the year when it is not this year).
std::string formatTaskDue(const LocalizedFormatting& formatting, LocalDateTime due, CalendarDay today);

// The editor's reminder choices, in the order offered; none means no reminder.
inline constexpr std::array<std::optional<std::int64_t>, 6> kReminderChoices{
    std::nullopt, std::int64_t{0}, std::int64_t{10}, std::int64_t{30}, std::int64_t{60}, std::int64_t{1440}};

std::string reminderLabel(const Catalogue& texts, std::optional<std::int64_t> minutes);

// A new task's due time: the whole hour two hours after the current one.
LocalDateTime proposedDueAt(LocalDateTime now);

// The courses the editor offers, in their order: those not yet ended, and the one already chosen.
std::vector<Course> offeredCourses(const std::vector<Course>& courses, CalendarDay today,
                                   std::optional<std::int64_t> selectedId);

enum class ReminderWarning { none, notificationsOff, noNotificationService, alreadyPassed };

struct ReminderCircumstances {
  bool notificationsEnabled = true;
  bool notificationServiceAnswers = true;
  LocalDateTime now;
};

// Why the chosen reminder will not fire, if it will not.
ReminderWarning reminderWarning(std::optional<std::int64_t> reminderMinutes, LocalDateTime dueAt,
                                const ReminderCircumstances& circumstances);

std::string_view reminderWarningText(const Catalogue& texts, ReminderWarning warning);

}  // namespace orvane::screens
