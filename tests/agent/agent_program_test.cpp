// The reminder agent as the desktop session starts it: what it refuses, how it follows the data, and
// that one agent per data directory fires.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "agent/agent_fixture.h"
#include "state/json_file_preference_store.h"
#include "support/sql_file.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::AgentTest;
using ::testing::StartsWith;

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A refusal means exit code 1, one line on the error output and a file that is the same byte for
// byte.
TEST_F(AgentTest, DataItCannotReadIsRefusedInOneLineAndLeftAsItWas) {
  startServer();
  // No data directory: the agent does not make one.
  {
    const auto agent = startAgent();
    EXPECT_EQ(agent->waitForExit(), 1);
    EXPECT_THAT(agent->errorOutput(), StartsWith("orvane-reminders: no data directory at "));
    EXPECT_FALSE(std::filesystem::exists(dataDir()));
  }
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const auto file = dataDir() / "quessa.db";
  // The first case is no SQLite file at all; the second is a sound database whose schema version
  // is set to 99.
  for (const Case& c :
       {Case{"damaged", [&] { std::ofstream(file, std::ios::binary) << std::string(4096, 'x'); }},
        Case{"newer", [&] {
               AppDatabase::open(dataDir());
               testing::runScript(file, "PRAGMA user_version = 99");
             }}}) {
    // Each case needs an empty directory, or the second would try to open the damaged file of the
    // first.
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    c.spoil();
    const std::string before = contentOf(file);

    const auto agent = startAgent();

    EXPECT_EQ(agent->waitForExit(), 1) << c.what;
    const std::string said = agent->errorOutput();
    EXPECT_THAT(said, StartsWith("orvane-reminders: ")) << c.what;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    EXPECT_EQ(contentOf(file), before) << c.what;
  }
}

// Having nothing to do is a normal end: exit code 0, unlike the 1 for unreadable data, with the
// reason on the error output.
TEST_F(AgentTest, EndsQuietlyWithRemindersOffOrNoNotificationServer) {
  // Creates the database first; without it the agent would stop with code 1 for want of a data
  // directory.
  AppDatabase::open(dataDir());
  {
    const auto agent = startAgent();  // no server on the bus
    EXPECT_EQ(agent->waitForExit(), 0);
    EXPECT_THAT(agent->errorOutput(), StartsWith("[notif] "));
  }
  startServer();
  JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName)
      .setBool("notifications_enabled", false);
  const auto agent = startAgent();
  EXPECT_EQ(agent->waitForExit(), 0);
  EXPECT_EQ(agent->errorOutput(), "[notif] Reminders are switched off; the reminder agent stops.\n");
}

TEST_F(AgentTest, FollowsTheDataAndStopsWhenRemindersAreSwitchedOff) {
  startServer();
  AppDatabase::open(dataDir());
  const auto agent = startAgent();
  // The task is added only once the agent is running, so it reaches the agent as a change to the
  // data and not as part of its first read.
  ASSERT_TRUE(waitForAgent(true));

  addTaskDueIn("Lab report", seconds{2});  // as the window or `orvane` would write it

  ASSERT_TRUE(waitForSummary("Task due: Lab report"));
  EXPECT_EQ(server->notified().back().body, QStringLiteral("Due now"));
  JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName)
      .setBool("notifications_enabled", false);
  EXPECT_EQ(agent->waitForExit(), 0);
  EXPECT_FALSE(runningReminderAgent(dataDir()));
}

TEST_F(AgentTest, AStaleLockNeverBlocksAndASecondAgentLeavesTheFirstAlone) {
  startServer();
  AppDatabase::open(dataDir());
  // Left by an agent killed long ago: its process is gone.
  std::ofstream(dataDir() / kReminderAgentLockFileName) << "999999999\norvane-reminders\n\n";
  // The lock file names pid 999999999, above the highest that Linux hands out, so no live process
  // can match it.
  const auto first = startAgent();
  ASSERT_TRUE(waitForAgent(true));

  const auto second = startAgent();
  // Finding another agent at work is no failure, so the second one ends with 0.
  EXPECT_EQ(second->waitForExit(), 0);
  addTaskDueIn("Essay", seconds{2});

  ASSERT_TRUE(waitForSummary("Task due: Essay"));
  // A duplicate could arrive just after the first notification. Counting at once would miss it.
  QTest::qWait(1500);
  EXPECT_EQ(timesShown("Task due: Essay"), 1);
}

}  // namespace
}  // namespace orvane
