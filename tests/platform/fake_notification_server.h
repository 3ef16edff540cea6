#pragma once
// A notification server of our own on a test bus: it answers like a desktop's server and records what
// it was asked. It runs on a thread of its own, because the client's calls block the test's thread.

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <mutex>
#include <vector>

#include "platform/service_thread.h"

namespace orvane::testing {

class FakeNotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Notified {
    QString appName;
    uint replacesId = 0;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
    uint id = 0;  // what the server answered
  };

  // Takes the name org.freedesktop.Notifications on the bus at `address`.
  explicit FakeNotificationServer(const QString& address);

  std::vector<Notified> notified() const;
  std::vector<uint> closed() const;

  // As when the user dismisses the notification.
  void dismiss(uint id);
  // As when the user clicks the notification.
  void click(uint id);

 public Q_SLOTS:
  QStringList GetCapabilities();
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);
  uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
  void CloseNotification(uint id);

 Q_SIGNALS:
  void NotificationClosed(uint id, uint reason);
  void ActionInvoked(uint id, const QString& actionKey);

 private:
  mutable std::mutex mutex_;
  std::vector<Notified> notified_;
  std::vector<uint> closed_;
  uint lastId_ = 0;
  ServiceThread thread_;  // last: the server is on the bus only while everything above exists
};

}  // namespace orvane::testing
