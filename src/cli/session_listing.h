#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/json_fields.h"
#include "models/study_session.h"

namespace orvane {
class AppState;
}

namespace orvane::cli {

// The sessions dated from `from` to `to` (both included, either end open), in the state's order.
std::vector<StudySession> sessionsBetween(const AppState& state, std::optional<CalendarDay> from,
                                          std::optional<CalendarDay> to);

// As a backup file holds them.
Json sessionsJson(const std::vector<StudySession>& sessions);

// One line per session, fields separated by tabs: id, day, start, minutes, type, status, course
// name, topic name ("-" for none), rating ("-" for none) and "placed" for a session placed by hand
// ("-" for one the planner placed).
std::string sessionsTable(const AppState& state, const std::vector<StudySession>& sessions);

}  // namespace orvane::cli
