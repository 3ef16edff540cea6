/*
 * Checks a task, copies it with one field replaced, works out its reminder time and overdue state,
 * and converts it to and from JSON. Neither the copies nor fromJson() run validate(), so callers
 * check a changed or loaded task themselves. Three fields are optional, and their absence carries
 * meaning: no course, no reminder, not completed.
 */
#include "models/planner_task.h"

#include "models/copy_with.h"
#include "models/errors.h"
#include "models/json_fields.h"
#include "models/text.h"

namespace orvane {

void PlannerTask::validate() const {
  if (isBlank(title)) throw ArgumentError("Task title cannot be empty");
  // Absent means no reminder and passes; 0 passes too and puts the reminder at the due time
  // itself.
  if (reminderMinutesBefore && *reminderMinutesBefore < 0)
    throw ArgumentError("The reminder must be before the due time");
}

PlannerTask PlannerTask::withId(std::int64_t newId) const {
  return copyWith(*this, &PlannerTask::id, newId);
}

// Text is taken by value and moved into the copy, which saves a second copy of the string.
PlannerTask PlannerTask::withTitle(std::string newTitle) const {
  return copyWith(*this, &PlannerTask::title, std::move(newTitle));
}

PlannerTask PlannerTask::withNotes(std::string newNotes) const {
  return copyWith(*this, &PlannerTask::notes, std::move(newNotes));
}

PlannerTask PlannerTask::withCourseId(std::optional<std::int64_t> newCourseId) const {
  return copyWith(*this, &PlannerTask::courseId, newCourseId);
}

PlannerTask PlannerTask::withDueAt(LocalDateTime newDueAt) const {
  return copyWith(*this, &PlannerTask::dueAt, newDueAt);
}

PlannerTask PlannerTask::withReminderMinutesBefore(std::optional<std::int64_t> minutes) const {
  return copyWith(*this, &PlannerTask::reminderMinutesBefore, minutes);
}

// Passing nothing reopens the task, which can then count as overdue again.
PlannerTask PlannerTask::withCompletedAt(std::optional<LocalDateTime> newCompletedAt) const {
  return copyWith(*this, &PlannerTask::completedAt, newCompletedAt);
}

// Derived on each call, so it follows a changed due time: due at 14:00 with 30 minutes gives
// 13:30.
std::optional<LocalDateTime> PlannerTask::reminderAt() const {
  if (!reminderMinutesBefore) return std::nullopt;
  return dueAt - std::chrono::minutes{*reminderMinutesBefore};
}

// The comparison is strict: a task due exactly at `now` is not yet overdue, and a completed one
// never is, however late it was finished.
bool PlannerTask::isOverdue(LocalDateTime now) const {
  return !completedAt && dueAt < now;
}

Json PlannerTask::toJson() const {
  return Json{{"id", id},
              {"title", title},
              {"notes", notes},
              {"courseId", json::optional(courseId)},
              {"dueAt", json::date(dueAt)},
              {"reminderMinutesBefore", json::optional(reminderMinutesBefore)},
              {"completedAt", json::optional(completedAt)}};
}

PlannerTask PlannerTask::fromJson(const Json& json) {
  json::requireObject(json, "task");
  PlannerTask task;
  task.id = json::requireId(json, "id");
  task.title = json::requireText(json, "title");
  task.notes = json::optionalText(json, "notes").value_or("");
  task.courseId = json::optionalId(json, "courseId");
  task.dueAt = json::requireTimestamp(json, "dueAt");
  // Read as a plain integer, so 10.5 becomes 10, whereas the ids above must be whole.
  task.reminderMinutesBefore = json::optionalInt(json, "reminderMinutesBefore");
  task.completedAt = json::optionalTimestamp(json, "completedAt");
  return task;
}

}  // namespace orvane
