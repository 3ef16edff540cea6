/*
 * Plays the notification server on a thread of its own and keeps a record of the calls. The D-Bus
 * slots fill the lists there while the test's thread reads them, so one mutex guards both and the
 * readers return copies. In the other direction, dismiss() and click() have the server's thread
 * emit the signals.
 */
#include "platform/fake_notification_server.h"

namespace orvane::testing {
namespace {

constexpr uint kDismissedByUser = 2;
constexpr uint kClosedByCall = 3;

}  // namespace

FakeNotificationServer::FakeNotificationServer(const QString& address)
    : thread_(*this, address, QStringLiteral("org.freedesktop.Notifications"),
              QStringLiteral("/org/freedesktop/Notifications")) {}

std::vector<FakeNotificationServer::Notified> FakeNotificationServer::notified() const {
  const std::lock_guard lock(mutex_);
  return notified_;
}

std::vector<uint> FakeNotificationServer::closed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

// Returns only once the signal has been emitted. Calling it on the server's own thread would
// deadlock, as would click().
void FakeNotificationServer::dismiss(uint id) {
  // QtDBus relays a signal only when it is emitted on the object's own thread.
  QMetaObject::invokeMethod(
      this, [=, this] { Q_EMIT NotificationClosed(id, kDismissedByUser); }, Qt::BlockingQueuedConnection);
}

void FakeNotificationServer::click(uint id) {
  QMetaObject::invokeMethod(
      this, [=, this] { Q_EMIT ActionInvoked(id, QStringLiteral("default")); }, Qt::BlockingQueuedConnection);
}

QStringList FakeNotificationServer::GetCapabilities() {
  return {QStringLiteral("body")};
}

QString FakeNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                     QString& specVersion) {
  vendor = QStringLiteral("Orvane tests");
  version = QStringLiteral("1");
  specVersion = QStringLiteral("1.2");
  return QStringLiteral("fake-notification-server");
}

uint FakeNotificationServer::Notify(const QString& appName, uint replacesId, const QString&,
                                    const QString& summary, const QString& body, const QStringList& actions,
                                    const QVariantMap& hints, int expireTimeout) {
  const std::lock_guard lock(mutex_);
  // A replacement keeps its number and a new notification gets the next, from 1 up, so 0 stays
  // free to mean none.
  const uint id = replacesId != 0 ? replacesId : ++lastId_;
  notified_.push_back({appName, replacesId, summary, body, actions, hints, expireTimeout, id});
  return id;
}

void FakeNotificationServer::CloseNotification(uint id) {
  {
    // Released before the signal, so the lock is not held while slots run.
    const std::lock_guard lock(mutex_);
    closed_.push_back(id);
  }
  Q_EMIT NotificationClosed(id, kClosedByCall);
}

}  // namespace orvane::testing
