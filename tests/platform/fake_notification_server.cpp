#include "platform/fake_notification_server.h"

#include <QUuid>

namespace orvane::testing {
namespace {

constexpr uint kDismissedByUser = 2;
constexpr uint kClosedByCall = 3;

}  // namespace

FakeNotificationServer::FakeNotificationServer(const QString& address)
    : connectionName_(QUuid::createUuid().toString()) {
  moveToThread(&thread_);
  thread_.start();
  // QtDBus gives a registered object helpers of its own, which must live on the object's thread.
  QMetaObject::invokeMethod(
      this,
      [&] {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName_);
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
      },
      Qt::BlockingQueuedConnection);
}

FakeNotificationServer::~FakeNotificationServer() {
  // Leaves the bus and comes back to the test's thread before the thread ends and the object goes.
  QThread* testThread = QThread::currentThread();
  QMetaObject::invokeMethod(
      this,
      [&] {
        QDBusConnection bus(connectionName_);
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        moveToThread(testThread);
      },
      Qt::BlockingQueuedConnection);
  QDBusConnection::disconnectFromBus(connectionName_);
  thread_.quit();
  thread_.wait();
}

std::vector<FakeNotificationServer::Notified> FakeNotificationServer::notified() const {
  const std::lock_guard lock(mutex_);
  return notified_;
}

std::vector<uint> FakeNotificationServer::closed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

void FakeNotificationServer::dismiss(uint id) {
  // QtDBus relays a signal only when it is emitted on the object's own thread.
  QMetaObject::invokeMethod(
      this, [=, this] { Q_EMIT NotificationClosed(id, kDismissedByUser); }, Qt::BlockingQueuedConnection);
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
                                    const QString& summary, const QString& body, const QStringList&,
                                    const QVariantMap& hints, int expireTimeout) {
  const std::lock_guard lock(mutex_);
  const uint id = replacesId != 0 ? replacesId : ++lastId_;
  notified_.push_back({appName, replacesId, summary, body, hints, expireTimeout, id});
  return id;
}

void FakeNotificationServer::CloseNotification(uint id) {
  {
    const std::lock_guard lock(mutex_);
    closed_.push_back(id);
  }
  Q_EMIT NotificationClosed(id, kClosedByCall);
}

}  // namespace orvane::testing
