#include "platform/private_session_bus.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <QFile>

#include <csignal>

namespace orvane::testing {
namespace {

// A session bus without service directories: the standard session configuration would start any
// notification daemon installed on the machine as soon as a test asks for one.
const char* const kConfig =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
  const QString configPath = dir_.filePath(QStringLiteral("bus.conf"));
  QFile config(configPath);
  EXPECT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QString::fromUtf8(kConfig).arg(dir_.path()).toUtf8());
  config.close();

  // The daemon ends with the test program, even when that one crashes.
  daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                 QStringLiteral("--print-address")});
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
