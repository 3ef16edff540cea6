#pragma once
// What several cards of the dashboard read, taken once per refresh: the clock, today's sessions, the
// tasks still open that are due today, and the next session. Clock-dependent texts are those of the last
// refresh.

#include <optional>
#include <string>
#include <vector>

#include "models/planner_task.h"
#include "models/study_session.h"
#include "state/app_state.h"

namespace orvane::screens::dashboard {

struct DashboardMoment {
  LocalDateTime now;
  CalendarDay today;
  std::optional<StudySession> upNext;
  std::vector<StudySession> todaySessions;  // by start minute
  MinuteTotals todayProgress;
  std::vector<PlannerTask> todayTasks;  // open, by due time
};

DashboardMoment momentOf(const AppState& state);

// The name of the session's topic: the first topic with its id; none when it has none or it is gone.
std::optional<std::string> topicNameOf(const AppState& state, const StudySession& session);
// The name of a course, or none when it is gone.
std::optional<std::string> courseNameOf(const AppState& state, std::int64_t courseId);

}  // namespace orvane::screens::dashboard
