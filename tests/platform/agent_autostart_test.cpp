#include "platform/agent_autostart.h"

#include <gtest/gtest.h>
#include <QFile>

#include "support/temp_dir.h"

namespace orvane {
namespace {

TEST(AgentAutostartTest, EntryIsWrittenOnAndOffAndReadBack) {
  testing::TempDir config;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
  const QString path = platform::agentAutostartEntryPath();
  EXPECT_EQ(path.toStdString(), (config.path() / "autostart" / "orvane-study.desktop").string());
  EXPECT_EQ(platform::agentAutostartEnabled(), std::nullopt);

  ASSERT_TRUE(platform::writeAgentAutostart(false));
  EXPECT_EQ(platform::agentAutostartEnabled(), false);
  QFile off(path);
  ASSERT_TRUE(off.open(QIODevice::ReadOnly));
  const QByteArray offText = off.readAll();
  EXPECT_TRUE(offText.contains("X-GNOME-Autostart-enabled=false\n"));
  EXPECT_TRUE(offText.contains("Hidden=true\n"));

  ASSERT_TRUE(platform::writeAgentAutostart(true));
  EXPECT_EQ(platform::agentAutostartEnabled(), true);
  QFile on(path);
  ASSERT_TRUE(on.open(QIODevice::ReadOnly));
  const QByteArray onText = on.readAll();
  EXPECT_TRUE(onText.startsWith("[Desktop Entry]\nType=Application\n"));
  EXPECT_TRUE(onText.contains("X-GNOME-Autostart-enabled=true\n"));
  EXPECT_TRUE(onText.contains("Hidden=false\n"));
  EXPECT_TRUE(onText.contains("Exec="));
  qputenv("XDG_CONFIG_HOME", before);
}

}  // namespace
}  // namespace orvane
