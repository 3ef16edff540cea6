// The window and the reminder agent on one data directory, as two real programs: whichever starts or
// stops first, every reminder comes exactly once.

#include <gtest/gtest.h>

#include <fstream>

#include "agent/agent_fixture.h"
#include "platform/agent_autostart.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::AgentTest;

TEST_F(AgentTest, WindowAndAgentHandOverWithoutDuplicateOrLoss) {
  startServer();
  AppDatabase::open(dataDir());
  addTaskDueIn("First", seconds{5});
  addTaskDueIn("Second", seconds{14});
  addTaskDueIn("Third", seconds{23});

  // The window fires at once, starts the agent, and hands over to it.
  const auto window = startWindow();
  ASSERT_TRUE(waitForAgent(true));
  ASSERT_TRUE(waitForSummary("Task due: First"));
  // The agent killed: the window takes over at once.
  ::kill(static_cast<pid_t>(*runningReminderAgent(dataDir())), SIGKILL);
  ASSERT_TRUE(waitForSummary("Task due: Second"));
  // An agent started again (a new login): the window stands down before it fires.
  const auto agent = startAgent();
  ASSERT_TRUE(waitForAgent(true));
  ASSERT_TRUE(waitForSummary("Task due: Third"));
  QTest::qWait(1500);

  for (const char* title : {"Task due: First", "Task due: Second", "Task due: Third"})
    EXPECT_EQ(timesShown(title), 1) << title;
}

TEST_F(AgentTest, AfterTheWindowClosesTheAgentFiresAndTheAutostartEntryIsWritten) {
  startServer();
  AppDatabase::open(dataDir());
  addTaskDueIn("Lab report", seconds{6});
  {
    const auto window = startWindow();
    ASSERT_TRUE(waitForAgent(true));
    window->kill(SIGTERM);
    window->waitForExit();
  }

  ASSERT_TRUE(waitForSummary("Task due: Lab report"));
  const std::filesystem::path entry = configHome() / "autostart" / "orvane-study.desktop";
  ASSERT_TRUE(std::filesystem::exists(entry));
  std::ifstream in(entry);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("X-GNOME-Autostart-enabled=true\n"), std::string::npos) << text;
  EXPECT_NE(text.find("orvane-reminders\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orvane
