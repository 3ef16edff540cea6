#pragma once
// What the state asks of the reminder service; the service itself lives with the reminders.

#include <string_view>
#include <vector>

#include "models/course.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"

namespace orvane {

class ReminderService {
 public:
  virtual ~ReminderService() = default;

  // The language ("en" or "es") of the reminder texts from now on.
  virtual void setLanguage(std::string_view languageCode) = 0;

  // Replaces every scheduled reminder by those of the coming sessions and task reminders given.
  virtual void syncSchedule(const std::vector<StudySession>& upcomingSessions,
                            const std::vector<Course>& courses, const PlannerSettings& settings,
                            const std::vector<PlannerTask>& upcomingTasks) = 0;
};

}  // namespace orvane
