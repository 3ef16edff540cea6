#pragma once
// A D-Bus daemon of the test's own, so nothing reaches the desktop the tests run on.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace orvane::testing {

class PrivateSessionBus {
 public:
  // Starts the daemon and waits for its address; fails the test when it does not come up.
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  const QString& address() const { return address_; }

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
};

}  // namespace orvane::testing
