/*
 * Writes a bus configuration into a temporary directory, starts dbus-daemon with it and takes the
 * address from the first line the daemon prints.
 */
#include "platform/private_session_bus.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <QFile>

#include <csignal>

#include "support/session_bus_config.h"

namespace orvane::testing {

PrivateSessionBus::PrivateSessionBus() {
  const QString configPath = dir_.filePath(QStringLiteral("bus.conf"));
  QFile config(configPath);
  EXPECT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QByteArray::fromStdString(sessionBusConfig("unix:tmpdir=" + dir_.path().toStdString())));
  config.close();

  // The daemon ends with the test program, even when that one crashes.
  daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                 QStringLiteral("--print-address")});
  // Output may come in pieces, so this waits for a whole line. It gives up when the daemon ends or
  // stays silent for ten seconds; with nothing printed, the address is empty and the check below
  // fails.
  while (!daemon_.canReadLine() && daemon_.waitForReadyRead(10'000)) {
  }
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  EXPECT_FALSE(address_.isEmpty()) << "dbus-daemon did not start: " << daemon_.errorString().toStdString();
}

PrivateSessionBus::~PrivateSessionBus() {
  daemon_.terminate();
  daemon_.waitForFinished(5'000);
}

}  // namespace orvane::testing
