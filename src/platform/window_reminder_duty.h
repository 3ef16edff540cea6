#pragma once
// The window's part in firing reminders: it fires them while no reminder agent runs for its data
// directory on its bus and stands down while one does, taking over the moment the agent ends. While
// another session's program has the reminders, it stands by until that one ends. It starts the agent
// when the user wants reminders while the window is closed, and keeps the session's autostart entry.

#include <QObject>
#include <filesystem>

#include "platform/reminder_duty_lock.h"
#include "platform/reminder_hand_over.h"
#include "reminders/background_reminders.h"
#include "state/app_state.h"

namespace orvane {
class ReminderGate;
}

namespace orvane::platform {

class WindowReminderDuty : public QObject, public BackgroundReminders {
  Q_OBJECT

 public:
  WindowReminderDuty(AppState& state, ReminderGate& gate, const std::filesystem::path& dataDir,
                     QObject* parent = nullptr);
  ~WindowReminderDuty() override;

  // Fires the reminders or leaves them to a running agent; starts the agent when it is wanted.
  void start();

  bool enabled() const override;
  void setEnabled(bool on) override;

 private:
  void onStateChanged();
  void startAgentIfWanted();
  // Fires once it has the duty, or stands by for it.
  void claim();

  AppState& state_;
  ReminderGate& gate_;
  std::filesystem::path dataDir_;
  WindowReminderHandOver handOver_;
  ReminderDutyLock duty_;
  AppState::ListenerId listener_;
  bool notificationsWereEnabled_;
};

}  // namespace orvane::platform
