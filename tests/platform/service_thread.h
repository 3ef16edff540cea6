#pragma once
// Runs a fake D-Bus service on a thread of its own, so that the client's blocking calls from the
// test's thread can be answered.

#include <QObject>
#include <QString>
#include <QThread>

namespace orvane::testing {

class ServiceThread {
 public:
  // Moves `service` to the new thread and exports its slots and signals at `path` under the bus name
  // `name` on the bus at `address`.
  ServiceThread(QObject& service, const QString& address, QString name, QString path);
  // Leaves the bus and brings the service back to the test's thread before the thread ends.
  ~ServiceThread();
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

 private:
  QObject& service_;
  QString name_;
  QString path_;
  QString connectionName_;
  QThread thread_;
};

}  // namespace orvane::testing
