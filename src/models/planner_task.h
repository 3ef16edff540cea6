#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/calendar.h"
#include "models/json_value.h"

namespace orvane {

// A to-do with a due time and an optional reminder.
struct PlannerTask {
  std::int64_t id = 0;
  std::string title;
  std::string notes;
  std::optional<std::int64_t> courseId;
  LocalDateTime dueAt;
  std::optional<std::int64_t> reminderMinutesBefore;  // none: no reminder
  std::optional<LocalDateTime> completedAt;           // none while open

  // Raises ArgumentError with the first rule that fails.
  void validate() const;

  PlannerTask withId(std::int64_t newId) const;
  PlannerTask withTitle(std::string newTitle) const;
  PlannerTask withNotes(std::string newNotes) const;
  PlannerTask withCourseId(std::optional<std::int64_t> newCourseId) const;  // nullopt clears
  PlannerTask withDueAt(LocalDateTime newDueAt) const;
  PlannerTask withReminderMinutesBefore(std::optional<std::int64_t> minutes) const;  // nullopt clears
  PlannerTask withCompletedAt(std::optional<LocalDateTime> newCompletedAt) const;    // nullopt clears

  std::optional<LocalDateTime> reminderAt() const;
  bool isOverdue(LocalDateTime now) const;

  // The same values throughout, id included.
  bool operator==(const PlannerTask&) const = default;

  Json toJson() const;
  static PlannerTask fromJson(const Json& json);
};

}  // namespace orvane
