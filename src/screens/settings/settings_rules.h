#pragma once
// What the settings page shows, worked out without widgets: option lists, hour labels, the capacity
// check and the backup file's proposed name.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "models/calendar.h"

namespace orvane {
class LocalizedFormatting;
}

namespace orvane::screens {

inline constexpr std::int64_t kSessionLengthOptions[] = {6, 10, 15, 25, 30, 45, 50, 60, 90};
inline constexpr std::int64_t kBreakOptions[] = {0, 5, 10, 15, 20};
inline constexpr std::int64_t kReminderLeadOptions[] = {5, 10, 15, 30, 60};

// An availability slider runs from 0 to 480 minutes in steps of 30.
inline constexpr int kAvailabilityStepMinutes = 30;
inline constexpr int kAvailabilitySteps = 16;

// The drop-down entry to show for `value`: its own, or the first when it is not an option.
int optionIndex(std::span<const std::int64_t> options, std::int64_t value);

// Minutes as hours with " h" ("2 h", "1.5 h"; "1,5 h" in Spanish).
std::string hoursText(std::int64_t minutes, const LocalizedFormatting& formatting);
// An availability row's value: "Off" | "Libre" for 0, else the hours.
std::string availabilityText(std::int64_t minutes, const LocalizedFormatting& formatting);

// The capacity check for `available` and `demanded` minutes a week.
struct CapacityCheck {
  bool shown = false;  // nothing to check when nothing is demanded
  bool over = false;
  double fill = 0;  // 0 … 1
  std::string title;
  std::string text;
};
CapacityCheck capacityCheck(std::int64_t available, std::int64_t demanded,
                            const LocalizedFormatting& formatting);

// "orvane-study-backup-YYYY-MM-DD.json" for the day of `moment`.
std::string backupFileName(LocalDateTime moment);

}  // namespace orvane::screens
