// The window and the reminder agent on one data directory, as two real programs: whichever starts or
// stops first, every reminder comes exactly once.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "agent/agent_fixture.h"
#include "reminders/agent_presence.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::AgentTest;

TEST_F(AgentTest, WindowAndAgentHandOverWithoutDuplicateOrLoss) {
  const testing::Session& desktop = logIn();
  AppDatabase::open(dataDir());
  addTaskDueIn("First", minutes{5});
  addTaskDueIn("Second", minutes{14});
  addTaskDueIn("Third", minutes{23});

  // The window fires at once, starts the agent, and hands over to it.
  const auto window = startWindow(desktop);
  ASSERT_TRUE(QTest::qWaitFor([&] { return runningReminderAgent(dataDir()).has_value(); }, 15'000));
  ASSERT_TRUE(waitUntilFiringIn(desktop));
  advanceClock(minutes{5});
  ASSERT_TRUE(desktop.waitForSummary("Task due: First"));
  // The agent killed: the window takes over at once.
  ::kill(static_cast<pid_t>(*runningReminderAgent(dataDir())), SIGKILL);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runningReminderAgent(dataDir()).has_value(); }, 15'000));
  ASSERT_TRUE(waitUntilFiringIn(desktop));
  advanceClock(minutes{9});
  ASSERT_TRUE(desktop.waitForSummary("Task due: Second"));
  // An agent started again (a new login): the window stands down before it fires.
  const auto agent = startAgent(desktop);
  ASSERT_TRUE(QTest::qWaitFor([&] { return runningReminderAgent(dataDir()).has_value(); }, 15'000));
  ASSERT_TRUE(waitUntilFiringIn(desktop));
  advanceClock(minutes{9});
  ASSERT_TRUE(desktop.waitForSummary("Task due: Third"));
  settle();

  for (const char* title : {"Task due: First", "Task due: Second", "Task due: Third"})
    EXPECT_EQ(desktop.timesShown(title), 1) << title;
}

TEST_F(AgentTest, AfterTheWindowClosesTheAgentFiresAndTheAutostartEntryIsWritten) {
  const testing::Session& desktop = logIn();
  AppDatabase::open(dataDir());
  addTaskDueIn("Lab report", minutes{6});
  {
    const auto window = startWindow(desktop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningReminderAgent(dataDir()).has_value(); }, 15'000));
    window->kill(SIGTERM);
    window->waitForExit();
  }
  ASSERT_TRUE(waitUntilFiringIn(desktop));
  advanceClock(minutes{6});

  ASSERT_TRUE(desktop.waitForSummary("Task due: Lab report"));
  const std::filesystem::path entry = configHome() / "autostart" / "orvane-study.desktop";
  ASSERT_TRUE(std::filesystem::exists(entry));
  std::ifstream in(entry);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("X-GNOME-Autostart-enabled=true\n"), std::string::npos) << text;
  EXPECT_NE(text.find("orvane-reminders\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orvane
