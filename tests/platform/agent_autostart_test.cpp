/*
 * Checks the desktop entry that autostarts the agent by writing it and reading its state back.
 * Both tests first point XDG_CONFIG_HOME at a temporary directory, so that the entry path falls
 * inside it and the user's own entry stays untouched, and put the former value back at the end.
 */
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
  // No entry at all gives nullopt, which callers can tell from the false of an entry that says
  // off.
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

TEST(AgentAutostartTest, EntriesEditedByHandOrByTheDesktopAreReadByTheirDesktopEntryGroup) {
  struct Case {
    const char* text;
    bool enabled;
  };
  // An entry counts as on unless a key turns it off. The last two cases hold Hidden=true in
  // another group and in a comment, where it must not count.
  const Case cases[] = {
      {"[Desktop Entry]\nType=Application\n", true},
      {"[Desktop Entry]\nHidden=true\n", false},
      {"[Desktop Entry]\nX-GNOME-Autostart-enabled = false\n", false},
      {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\nHidden=false\n", true},
      {"[Desktop Entry]\nType=Application\n[Desktop Action x]\nHidden=true\n", true},
      {"# Hidden=true\n[Desktop Entry]\nHidden=false\n", true},
  };
  testing::TempDir config;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
  // Creates the autostart directory as well, which QFile::open in the loop would not do.
  ASSERT_TRUE(platform::writeAgentAutostart(true));
  for (const Case& c : cases) {
    QFile entry(platform::agentAutostartEntryPath());
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
    entry.write(c.text);
    entry.close();
    EXPECT_EQ(platform::agentAutostartEnabled(), c.enabled) << c.text;
  }
  qputenv("XDG_CONFIG_HOME", before);
}

}  // namespace
}  // namespace orvane
