#pragma once

#include <cstdint>

#include "models/json_value.h"

namespace orvane {

// How the plan is laid out and when reminders fire.
struct PlannerSettings {
  std::int64_t sessionMinutes = 50;
  std::int64_t breakMinutes = 10;
  std::int64_t studyStartMinute = 1080;  // 18:00
  std::int64_t reminderMinutesBefore = 10;

  // The settings used when none are stored, none can be read, or a backup has none.
  static PlannerSettings defaults() { return {}; }

  // Raises ArgumentError naming the first field out of range, with its value.
  void validate() const;

  PlannerSettings withSessionMinutes(std::int64_t minutes) const;
  PlannerSettings withBreakMinutes(std::int64_t minutes) const;
  PlannerSettings withStudyStartMinute(std::int64_t minute) const;
  PlannerSettings withReminderMinutesBefore(std::int64_t minutes) const;

  Json toJson() const;
  // Does not check ranges; callers run validate().
  static PlannerSettings fromJson(const Json& json);
};

}  // namespace orvane
