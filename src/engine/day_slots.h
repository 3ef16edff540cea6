#pragma once
// The start minutes a plan day offers its sessions.

#include <cstdint>

#include "models/planner_settings.h"

namespace orvane {

struct DaySlots {
  std::int64_t firstStart = 0;
  std::int64_t step = 1;  // a session and the break after it
  std::int64_t count = 0;

  std::int64_t startOf(std::int64_t slot) const { return firstStart + slot * step; }
};

// The first day starts no earlier than `earliestStartMinute`; every other day at the usual start.
std::int64_t firstStartMinute(const PlannerSettings& settings, bool isFirstDay,
                              std::int64_t earliestStartMinute);

// As many slots as fit, with their breaks, into the available minutes, the last ending by midnight.
DaySlots daySlots(const PlannerSettings& settings, std::int64_t availableMinutes, std::int64_t firstStart);

}  // namespace orvane
