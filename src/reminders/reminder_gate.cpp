/*
 * Passes schedule syncs to the wrapped service only while a flag is set. Standing down and taking
 * over flip that flag, and repeating either does nothing.
 */
#include "reminders/reminder_gate.h"

#include "reminders/reminders_at_start.h"

namespace orvane {

ReminderGate::ReminderGate(ReminderService& service) : service_(service) {}

// Not held back, so the service knows the current language even while syncs are stopped.
void ReminderGate::setLanguage(std::string_view languageCode) {
  service_.setLanguage(languageCode);
}

void ReminderGate::syncSchedule(const std::vector<StudySession>& upcomingSessions,
                                const std::vector<Course>& courses, const PlannerSettings& settings,
                                const std::vector<PlannerTask>& upcomingTasks) {
  if (firing_) service_.syncSchedule(upcomingSessions, courses, settings, upcomingTasks);
}

void ReminderGate::standDown() {
  if (!firing_) return;
  firing_ = false;
  try {
    // With NotificationService behind the gate, empty lists reduce a sync to its cancelling.
    service_.syncSchedule({}, {}, PlannerSettings::defaults(), {});
  } catch (...) {
    // Nothing was scheduled that could still be withdrawn.
  }
}

void ReminderGate::fire(const AppState& state) {
  if (firing_) return;
  firing_ = true;
  setUpRemindersAtStart(state, service_);
}

}  // namespace orvane
