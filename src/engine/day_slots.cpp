#include "engine/day_slots.h"

#include <algorithm>

#include "models/calendar.h"

namespace orvane {

std::int64_t firstStartMinute(const PlannerSettings& settings, bool isFirstDay,
                              std::int64_t earliestStartMinute) {
  if (isFirstDay && earliestStartMinute > settings.studyStartMinute) return earliestStartMinute;
  return settings.studyStartMinute;
}

DaySlots daySlots(const PlannerSettings& settings, std::int64_t availableMinutes, std::int64_t firstStart) {
  // Each slot brings its session and one break; the last needs no break, hence the break added once.
  const std::int64_t step = settings.sessionMinutes + settings.breakMinutes;
  const std::int64_t fitInAvailable = (availableMinutes + settings.breakMinutes) / step;
  const std::int64_t fitBeforeMidnight = (kMinutesPerDay - firstStart + settings.breakMinutes) / step;
  return DaySlots{firstStart, step, std::min(fitInAvailable, fitBeforeMidnight)};
}

}  // namespace orvane
