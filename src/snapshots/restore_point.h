#pragma once
// A restore point: a copy of the database taken just before a change that could lose data, named
// by its moment and the change it came before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/calendar.h"

namespace orvane {

// The changes a restore point is taken before.
enum class RestorePointReason { generatePlan, importBackup, deleteAllData, deleteCourse, restorePoint };

// The reason's word in a point's name: "plan", "import", "delete-all", "delete-course", "restore".
std::string_view nameOf(RestorePointReason reason);

struct RestorePoint {
  std::string name;      // e.g. "2025-03-07_143005_plan", then "_2", "_3" … for more in that second
  LocalDateTime moment;  // to the second
  RestorePointReason reason;
  int sequence = 1;  // the how-manieth point taken in this second
};

// Newest first: by moment, then sequence.
bool newerThan(const RestorePoint& a, const RestorePoint& b);

// The point named for `moment` (cut to the second), `reason` and `sequence`.
RestorePoint makeRestorePoint(LocalDateTime moment, RestorePointReason reason, int sequence = 1);

// The point a name stands for; nothing when the name is not one that makeRestorePoint gives.
std::optional<RestorePoint> parseRestorePointName(std::string_view name);

}  // namespace orvane
