/*
 * Gives a QObject a thread with an event loop and offers it there as a D-Bus service, then takes
 * it back. Bus work at both ends is a blocking queued call onto that thread, so the constructor
 * returns after the registration calls and the lambdas may refer to the caller's locals.
 */
#include "platform/service_thread.h"

#include <QDBusConnection>
#include <QUuid>

namespace orvane::testing {

ServiceThread::ServiceThread(QObject& service, const QString& address, QString name, QString path)
    : service_(service),
      name_(std::move(name)),
      path_(std::move(path)),
      connectionName_(QUuid::createUuid().toString()) {
  service_.moveToThread(&thread_);
  thread_.start();
  // QtDBus gives a registered object helpers of its own, which must live on the object's thread.
  QMetaObject::invokeMethod(
      &service_,
      [&] {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName_);
        bus.registerObject(path_, &service_,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        bus.registerService(name_);
      },
      Qt::BlockingQueuedConnection);
}

ServiceThread::~ServiceThread() {
  QThread* testThread = QThread::currentThread();
  QMetaObject::invokeMethod(
      &service_,
      [&] {
        QDBusConnection bus(connectionName_);
        bus.unregisterService(name_);
        bus.unregisterObject(path_);
        // Only the thread an object lives on can move it elsewhere, so this happens here, before
        // the thread stops.
        service_.moveToThread(testThread);
      },
      Qt::BlockingQueuedConnection);
  QDBusConnection::disconnectFromBus(connectionName_);
  thread_.quit();
  thread_.wait();
}

}  // namespace orvane::testing
