#pragma once
// One firer of reminders per data directory. The reminder agent and the window each hold a name on the
// session bus for the directory. The window fires reminders only while no agent holds its name; an
// agent, before it fires any, has a running window stop. The bus frees a name the moment its program
// ends, however it ends, so the window takes over even from an agent that was killed.

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <filesystem>

namespace orvane::platform {

// The names the agent and the window hold on the bus for a data directory, and their objects' paths.
QString agentNameFor(const std::filesystem::path& dataDir);
QString windowNameFor(const std::filesystem::path& dataDir);
inline const QString kAgentReminderPath = QStringLiteral("/org/orvane/Study/ReminderAgent");
inline const QString kWindowReminderPath = QStringLiteral("/org/orvane/Study/ReminderHandOver");

// The window's side.
class WindowReminderHandOver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.orvane.Study.ReminderHandOver")

 public:
  explicit WindowReminderHandOver(const std::filesystem::path& dataDir,
                                  const QDBusConnection& bus = QDBusConnection::sessionBus());

  // Whether an agent fires the reminders of the directory now. Read once the signals below are
  // connected: an agent starting from then on is announced.
  bool agentRunning() const;

 public Q_SLOTS:
  // Called over the bus by an agent that is starting; answered once the window has stopped firing.
  void StandDown();

 Q_SIGNALS:
  void agentStarted();  // the window stops firing
  void agentStopped();  // the window fires again

 private:
  QDBusConnection bus_;
  QString agentName_;
  QDBusServiceWatcher watcher_;
};

// The agent's side.
class AgentReminderDuty : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.orvane.Study.ReminderAgent")

 public:
  explicit AgentReminderDuty(const QDBusConnection& bus = QDBusConnection::sessionBus());

  // Takes the agent's name of the directory and has a running window stop firing. False, after
  // nothing changed, when another program holds the name.
  bool take(const std::filesystem::path& dataDir);

 public Q_SLOTS:
  // Called over the bus by the window when the user turns reminders while closed off.
  void Stop();

 Q_SIGNALS:
  void stopRequested();

 private:
  QDBusConnection bus_;
};

// Asks the agent of the directory, if one runs, to stop; it then frees its name.
void stopReminderAgent(const std::filesystem::path& dataDir,
                       const QDBusConnection& bus = QDBusConnection::sessionBus());

}  // namespace orvane::platform
