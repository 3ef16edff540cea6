#pragma once
// One resource of the calendar as the server gave it, read into what the planner can take from it:
// its UID, its times as local wall times, its texts and whether it is done. The data is outside
// input: what cannot be read, or is beyond what a phone would write, is refused with its reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/calendar.h"

namespace orvane {

inline constexpr std::size_t kLongestSummary = 1000;
inline constexpr std::size_t kLongestDescription = 20000;

enum class EntryProblem { notICalendar, damaged, noEntry, badTime, tooLong };

struct EntryError {
  EntryProblem problem;
};

struct ReceivedEntry {
  std::string uid;
  bool todo = false;
  std::int64_t sequence = 0;
  // An event: its start and length; a to-do: its due time (none when it has none).
  std::optional<LocalDateTime> start;
  std::int64_t minutes = 0;
  bool allDay = false;
  bool recurring = false;
  std::string summary;
  std::string description;
  bool completed = false;
  std::optional<LocalDateTime> completedAt;
};

// The first event or to-do of `data`. Raises EntryError. Times with a TZID are read in that zone
// (its VTIMEZONE when the data has one), UTC ones as UTC, floating ones as the system's wall time;
// all come back in the system's zone.
ReceivedEntry readEntry(std::string_view data);

}  // namespace orvane
