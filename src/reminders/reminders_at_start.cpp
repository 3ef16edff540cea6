#include "reminders/reminders_at_start.h"

namespace orvane {

void setUpRemindersAtStart(const AppState& state, ReminderService& reminders) {
  if (!state.notificationsEnabled()) return;  // nothing is scheduled in a fresh process
  try {
    reminders.setLanguage(state.languageCode());
    reminders.syncSchedule(state.upcomingPlanned(), *state.courses(), state.settings(),
                           state.upcomingTaskReminders());
  } catch (...) {
    // Reminders are a convenience; the state's sync ignores their failures the same way.
  }
}

}  // namespace orvane
