#include "platform/reminder_hand_over.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace orvane::platform {
namespace {

const QString kHandOverPath = kWindowReminderPath;
const QString kHandOverInterface = QStringLiteral("org.orvane.Study.ReminderHandOver");
const QString kAgentPath = kAgentReminderPath;
const QString kAgentInterface = QStringLiteral("org.orvane.Study.ReminderAgent");

// A window answers at once; one that hangs must not keep the agent from starting for long.
constexpr int kStandDownTimeoutMs = 5000;

// Named after the directory's real path, so that two ways of writing it meet at the same names.
QString nameFor(const std::filesystem::path& dataDir, const char* role) {
  std::error_code ignored;
  const std::string path = std::filesystem::weakly_canonical(dataDir, ignored).string();
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha256).toHex().left(24);
  return QStringLiteral("org.orvane.Study.D%1.%2")
      .arg(QString::fromLatin1(digest), QString::fromLatin1(role));
}

}  // namespace

QString agentNameFor(const std::filesystem::path& dataDir) {
  return nameFor(dataDir, "Reminders");
}

QString windowNameFor(const std::filesystem::path& dataDir) {
  return nameFor(dataDir, "Window");
}

WindowReminderHandOver::WindowReminderHandOver(const std::filesystem::path& dataDir,
                                               const QDBusConnection& bus)
    : bus_(bus),
      agentName_(agentNameFor(dataDir)),
      watcher_(agentName_, bus,
               QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration) {
  connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, &WindowReminderHandOver::agentStarted);
  connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &WindowReminderHandOver::agentStopped);
  // The window's name first, then the look for an agent; an agent does the same the other way round,
  // so of two starting together at least one sees the other.
  bus_.registerObject(kHandOverPath, this, QDBusConnection::ExportAllSlots);
  bus_.registerService(windowNameFor(dataDir));
}

bool WindowReminderHandOver::agentRunning() const {
  return bus_.isConnected() && bus_.interface()->isServiceRegistered(agentName_).value();
}

void WindowReminderHandOver::StandDown() {
  Q_EMIT agentStarted();
}

AgentReminderDuty::AgentReminderDuty(const QDBusConnection& bus) : bus_(bus) {}

bool AgentReminderDuty::take(const std::filesystem::path& dataDir) {
  if (!bus_.isConnected()) return false;
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claimed =
      bus_.interface()->registerService(agentNameFor(dataDir), QDBusConnectionInterface::DontQueueService,
                                        QDBusConnectionInterface::DontAllowReplacement);
  if (!claimed.isValid() || claimed.value() != QDBusConnectionInterface::ServiceRegistered) return false;
  bus_.registerObject(kAgentPath, this, QDBusConnection::ExportAllSlots);
  const QString window = windowNameFor(dataDir);
  if (bus_.interface()->isServiceRegistered(window).value())
    bus_.call(QDBusMessage::createMethodCall(window, kHandOverPath, kHandOverInterface,
                                             QStringLiteral("StandDown")),
              QDBus::Block, kStandDownTimeoutMs);
  return true;
}

void AgentReminderDuty::Stop() {
  Q_EMIT stopRequested();
}

void stopReminderAgent(const std::filesystem::path& dataDir, const QDBusConnection& bus) {
  QDBusConnection(bus).send(QDBusMessage::createMethodCall(agentNameFor(dataDir), kAgentPath, kAgentInterface,
                                                           QStringLiteral("Stop")));
}

}  // namespace orvane::platform
