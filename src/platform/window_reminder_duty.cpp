#include "platform/window_reminder_duty.h"

#include "platform/agent_autostart.h"
#include "platform/companion_programs.h"
#include "reminders/reminder_gate.h"

namespace orvane::platform {

WindowReminderDuty::WindowReminderDuty(AppState& state, ReminderGate& gate,
                                       const std::filesystem::path& dataDir, QObject* parent)
    : QObject(parent),
      state_(state),
      gate_(gate),
      dataDir_(dataDir),
      handOver_(dataDir),
      duty_(dataDir, ReminderDutyLock::Role::window, [this] { return handOver_.agentRunning(); }),
      listener_(state.addListener([this] { onStateChanged(); })),
      notificationsWereEnabled_(state.notificationsEnabled()) {
  connect(&handOver_, &WindowReminderHandOver::agentStarted, this, [this] {
    gate_.standDown();
    duty_.release();
  });
  connect(&handOver_, &WindowReminderHandOver::agentStopped, this, &WindowReminderDuty::claim);
  connect(&duty_, &ReminderDutyLock::tookOver, this, [this] { gate_.fire(state_); });
}

WindowReminderDuty::~WindowReminderDuty() {
  state_.removeListener(listener_);
}

void WindowReminderDuty::start() {
  // On by default: the first start writes the entry, so reminders come from the next login on.
  if (!agentAutostartEnabled()) writeAgentAutostart(true);
  if (handOver_.agentRunning()) return;
  claim();
  startAgentIfWanted();
}

void WindowReminderDuty::claim() {
  if (duty_.claim()) gate_.fire(state_);
}

bool WindowReminderDuty::enabled() const {
  return agentAutostartEnabled().value_or(true);
}

void WindowReminderDuty::setEnabled(bool on) {
  writeAgentAutostart(on);
  if (on)
    startAgentIfWanted();
  else
    stopReminderAgent(dataDir_);  // the window takes over once it has gone
}

void WindowReminderDuty::onStateChanged() {
  // The agent ends when reminders are switched off; switched on again, it is started again.
  const bool enabledNow = state_.notificationsEnabled();
  if (enabledNow && !notificationsWereEnabled_) startAgentIfWanted();
  notificationsWereEnabled_ = enabledNow;
}

void WindowReminderDuty::startAgentIfWanted() {
  // The agent hands over by itself: once it runs, the window is told to stand down.
  if (enabled() && state_.notificationsEnabled() && !handOver_.agentRunning()) startReminderAgent();
}

}  // namespace orvane::platform
