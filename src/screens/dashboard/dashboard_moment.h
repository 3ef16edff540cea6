#pragma once
// What several cards of the dashboard read, taken once per refresh: the clock, today's sessions and
// the next session. Clock-dependent texts are those of the last refresh.

#include <optional>
#include <string>
#include <vector>

#include "models/study_session.h"
#include "state/app_state.h"

namespace orvane::screens::dashboard {

struct DashboardMoment {
  LocalDateTime now;
  CalendarDay today;
  std::optional<StudySession> upNext;
  std::vector<StudySession> todaySessions;  // by start minute
  MinuteTotals todayProgress;
};

DashboardMoment momentOf(const AppState& state);

// The name of the session's topic: the first topic with its id; none when it has none or it is gone.
std::optional<std::string> topicNameOf(const AppState& state, const StudySession& session);
// The name of a course, or none when it is gone.
std::optional<std::string> courseNameOf(const AppState& state, std::int64_t courseId);

}  // namespace orvane::screens::dashboard
