#pragma once
// Notifications through the desktop's notification server (org.freedesktop.Notifications on the
// session bus). The server cannot schedule, so reminders wait here, on one timer to the next of them,
// while the program runs.

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "reminders/local_notifications.h"

namespace orvane::platform {

class DBusNotifications : public QObject, public LocalNotifications {
  Q_OBJECT

 public:
  // `currentMsecs` tells the time, in milliseconds since the epoch; tests pass a clock of their own.
  explicit DBusNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                             std::function<qint64()> currentMsecs = &QDateTime::currentMSecsSinceEpoch);

  // Raises when there is no bus to talk to.
  void initialise() override;
  // Granted when a notification server answers.
  bool requestPermission() override;
  // Forgets every waiting reminder and closes every notification still on screen.
  void cancelAll() override;
  // Raises ArgumentError for a moment that is not ahead.
  void schedule(const Reminder& reminder) override;
  void show(const Notification& notification, const std::optional<std::filesystem::path>& picture) override;

 Q_SIGNALS:
  // The user clicked one of this program's notifications.
  void activated();
  // Waiting reminders were shown (or dropped, their event begun).
  void delivered();
  // A notification could not be shown because no server is on the bus, nor can one be started there,
  // or the bus itself has gone: `why` is the bus's word for it.
  void unreachable(const QString& why);

 private Q_SLOTS:
  // A remote D-Bus signal can only reach a slot named by its signature.
  void onNotificationClosed(uint serverId, uint reason);
  void onActionInvoked(uint serverId, const QString& actionKey);

 private:
  struct Waiting {
    Notification notification;
    qint64 dueMsecs = 0;    // since the epoch
    qint64 eventMsecs = 0;  // since the epoch
  };

  void deliverDue();
  void armTimer();

  QDBusConnection bus_;
  std::function<qint64()> currentMsecs_;
  QTimer timer_;
  std::map<NotificationId, Waiting> waiting_;
  std::map<NotificationId, uint> onScreen_;  // the server's id of what it shows under each of ours
};

}  // namespace orvane::platform
