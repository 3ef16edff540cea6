#include "platform/dbus_notifications.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "models/errors.h"
#include "platform/wall_time.h"
#include "reminders/notif_log.h"

namespace orvane::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Orvane Study");

// A server answers within milliseconds; a hung one must not freeze the window for long.
constexpr int kCallTimeoutMs = 2000;

// Qt's timers stand still while the machine sleeps; waking at least this often notices a suspend or a
// changed clock, so a reminder is late by this much at most.
constexpr qint64 kLongestWaitMs = 60'000;

QDBusMessage methodCall(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

QVariantMap hintsFor(const std::optional<std::filesystem::path>& picture) {
  QVariantMap hints;
  if (picture)
    hints.insert(QStringLiteral("image-path"),
                 QUrl::fromLocalFile(QString::fromStdString(picture->string())).toString(QUrl::FullyEncoded));
  return hints;
}

}  // namespace

DBusNotifications::DBusNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &DBusNotifications::deliverDue);
}

void DBusNotifications::initialise() {
  if (!bus_.isConnected())
    throw std::runtime_error("No D-Bus session bus: " + bus_.lastError().message().toStdString());
  bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
               SLOT(onNotificationClosed(uint, uint)));
}

bool DBusNotifications::requestPermission() {
  return bus_.call(methodCall(QStringLiteral("GetServerInformation")), QDBus::Block, kCallTimeoutMs).type() ==
         QDBusMessage::ReplyMessage;
}

void DBusNotifications::cancelAll() {
  waiting_.clear();
  timer_.stop();
  for (const auto& [id, serverId] : onScreen_) {
    QDBusMessage close = methodCall(QStringLiteral("CloseNotification"));
    close << serverId;
    bus_.send(close);  // no need to wait: one the user already closed is gone either way
  }
  onScreen_.clear();
}

void DBusNotifications::schedule(const Notification& notification, LocalDateTime at) {
  const QDateTime due = instantOfWallTime(at);
  if (due <= QDateTime::currentDateTimeUtc())
    throw ArgumentError("scheduledDate", "Must be a date in the future", toDateText(at));
  waiting_[notification.id] = {notification, due.toMSecsSinceEpoch()};
  armTimer();
}

void DBusNotifications::show(const Notification& notification,
                             const std::optional<std::filesystem::path>& picture) {
  const auto shown = onScreen_.find(notification.id);
  const uint replacesId = shown == onScreen_.end() ? 0 : shown->second;
  QDBusMessage notify = methodCall(QStringLiteral("Notify"));
  notify << kAppName << replacesId << QString() << QString::fromStdString(notification.title)
         << QString::fromStdString(notification.body) << QStringList() << hintsFor(picture) << qint32{-1};
  const QDBusMessage reply = bus_.call(notify, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage)
    throw std::runtime_error(reply.errorMessage().toStdString());
  onScreen_[notification.id] = reply.arguments().value(0).toUInt();
}

void DBusNotifications::onNotificationClosed(uint serverId, uint) {
  std::erase_if(onScreen_, [&](const auto& entry) { return entry.second == serverId; });
}

void DBusNotifications::deliverDue() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  std::vector<Waiting> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.dueMsecs > now) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = waiting_.erase(it);
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Waiting& a, const Waiting& b) { return a.dueMsecs < b.dueMsecs; });
  for (const Waiting& reminder : due) {
    try {
      show(reminder.notification, std::nullopt);
    } catch (const std::exception& error) {
      logNotif(std::string("Could not show a reminder: ") + error.what());
    }
  }
  armTimer();
}

void DBusNotifications::armTimer() {
  if (waiting_.empty()) {
    timer_.stop();
    return;
  }
  const auto earliest = std::min_element(waiting_.begin(), waiting_.end(), [](const auto& a, const auto& b) {
    return a.second.dueMsecs < b.second.dueMsecs;
  });
  const qint64 wait = earliest->second.dueMsecs - QDateTime::currentMSecsSinceEpoch();
  timer_.start(static_cast<int>(std::clamp(wait, qint64{0}, kLongestWaitMs)));
}

}  // namespace orvane::platform
