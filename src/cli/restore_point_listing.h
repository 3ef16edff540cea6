#pragma once

#include <string>
#include <vector>

#include "snapshots/restore_points.h"

namespace orvane::cli {

// One line per point, fields separated by tabs: name, moment (YYYY-MM-DD HH:MM:SS), reason, courses
// and sessions ("damaged" for both when the point cannot be read).
std::string restorePointsTable(const std::vector<RestorePointSummary>& points);

}  // namespace orvane::cli
