/*
 * Takes the snapshot of the state that the dashboard's cards share during a refresh, and looks up
 * topic and course names by id, giving none where the id leads nowhere.
 */
#include "screens/dashboard/dashboard_moment.h"

#include <algorithm>

namespace orvane::screens::dashboard {

DashboardMoment momentOf(const AppState& state) {
  // One reading of the clock serves `now`, `today` and the session list, so these agree even
  // around midnight.
  const LocalDateTime now = state.now();
  return {now, dateOnly(now), state.upNext(), state.sessionsOn(now), state.todayProgress()};
}

std::optional<std::string> topicNameOf(const AppState& state, const StudySession& session) {
  if (!session.topicId) return std::nullopt;
  const auto& topics = *state.topics();
  const auto topic =
      std::find_if(topics.begin(), topics.end(), [&](const Topic& t) { return t.id == *session.topicId; });
  if (topic == topics.end()) return std::nullopt;
  return topic->name;
}

std::optional<std::string> courseNameOf(const AppState& state, std::int64_t courseId) {
  const std::optional<Course> course = state.courseById(courseId);
  if (!course) return std::nullopt;
  return course->name;
}

}  // namespace orvane::screens::dashboard
