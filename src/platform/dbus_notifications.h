#pragma once
// Notifications through the desktop's notification server (org.freedesktop.Notifications on the
// session bus). The server cannot schedule, so reminders wait here while the program runs; nothing
// fires while it is closed.

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <map>

#include "reminders/local_notifications.h"

namespace orvane::platform {

class DBusNotifications : public QObject, public LocalNotifications {
  Q_OBJECT

 public:
  explicit DBusNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                             QObject* parent = nullptr);

  // Raises when there is no bus to talk to.
  void initialise() override;
  // Granted when a notification server answers.
  bool requestPermission() override;
  // Forgets every waiting reminder and closes every notification still on screen.
  void cancelAll() override;
  // Raises ArgumentError for a moment that is not ahead.
  void schedule(const Notification& notification, LocalDateTime at) override;
  void show(const Notification& notification, const std::optional<std::filesystem::path>& picture) override;

 private Q_SLOTS:
  // A remote D-Bus signal can only reach a slot named by its signature.
  void onNotificationClosed(uint serverId, uint reason);

 private:
  struct Waiting {
    Notification notification;
    qint64 dueMsecs = 0;  // since the epoch
  };

  void deliverDue();
  void armTimer();

  QDBusConnection bus_;
  QTimer timer_;
  std::map<NotificationId, Waiting> waiting_;
  std::map<NotificationId, uint> onScreen_;  // the server's id of what it shows under each of ours
};

}  // namespace orvane::platform
