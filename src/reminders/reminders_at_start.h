#pragma once
// The desktop's notification service on Linux keeps nothing between runs, so the reminders of the
// saved plan and tasks are set up again once the state is loaded; otherwise none would fire until the
// next change of data.

#include "state/app_state.h"
#include "state/reminder_service.h"

namespace orvane {

// Schedules the reminders the loaded state asks for, as the state's own sync would. Like that sync, it
// never raises: a failing notification service must not stop the program from starting.
void setUpRemindersAtStart(const AppState& state, ReminderService& reminders);

}  // namespace orvane
