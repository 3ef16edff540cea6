#pragma once
// The window's reminders when a reminder agent may be the one that fires them: the state's syncs pass
// while the window fires, and are held back while the agent does, so no reminder comes twice.

#include "state/reminder_service.h"

namespace orvane {

class AppState;

class ReminderGate : public ReminderService {
 public:
  // Holds everything back until told to fire.
  explicit ReminderGate(ReminderService& service);

  void setLanguage(std::string_view languageCode) override;
  void syncSchedule(const std::vector<StudySession>& upcomingSessions, const std::vector<Course>& courses,
                    const PlannerSettings& settings, const std::vector<PlannerTask>& upcomingTasks) override;

  bool firing() const { return firing_; }
  // The agent fires from now on: withdraws what this program scheduled.
  void standDown();
  // No agent fires: schedules what `state` asks for now, and passes the syncs on from then on.
  void fire(const AppState& state);

 private:
  ReminderService& service_;
  bool firing_ = false;
};

}  // namespace orvane
