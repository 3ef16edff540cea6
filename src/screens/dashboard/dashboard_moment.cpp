/*
 * Gathers the state that the dashboard's cards share into one value, and looks up names by id for
 * them. The lookups give nothing when the id no longer matches, leaving the wording to the caller.
 */
#include "screens/dashboard/dashboard_moment.h"

#include <algorithm>

namespace orvane::screens::dashboard {

DashboardMoment momentOf(const AppState& state) {
  // The clock is read once here, so the day, the sessions and the task filter agree even around
  // midnight.
  const LocalDateTime now = state.now();
  const CalendarDay today = dateOnly(now);
  std::vector<PlannerTask> tasks;
  // Tasks overdue from earlier days are left out, as the due day must equal today.
  for (const PlannerTask& task : *state.tasks())
    if (!task.completedAt && dateOnly(task.dueAt) == today) tasks.push_back(task);
  // Stable, so tasks due at the same time keep the order the state has them in.
  std::stable_sort(tasks.begin(), tasks.end(),
                   [](const PlannerTask& a, const PlannerTask& b) { return a.dueAt < b.dueAt; });
  // The values are matched to the fields of DashboardMoment by position, so the two orders must
  // stay the same.
  return {now, today, state.upNext(), state.sessionsOn(now), state.todayProgress(), std::move(tasks)};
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
