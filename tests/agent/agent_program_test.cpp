// The reminder agent as the desktop session starts it: what it refuses, how it follows the data, what
// ends it, and that one agent per data directory fires.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <csignal>

#include <fstream>
#include <functional>

#include "agent/agent_fixture.h"
#include "reminders/agent_presence.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "support/file_content.h"
#include "support/sql_file.h"

namespace orvane {
namespace {

using testing::contentOf;

using namespace std::chrono;
using testing::AgentTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST_F(AgentTest, DataItCannotReadIsRefusedInOneLineAndLeftAsItWas) {
  const testing::Session& desktop = logIn();
  // No data directory: the agent does not make one.
  {
    const auto agent = startAgent(desktop);
    EXPECT_EQ(agent->waitForExit(), 1);
    EXPECT_THAT(agent->errorOutput(), StartsWith("orvane-reminders: no data directory at "));
    EXPECT_FALSE(std::filesystem::exists(dataDir()));
  }
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* says;
  };
  const auto file = dataDir() / "quessa.db";
  for (const Case& c :
       {Case{"damaged", [&] { std::ofstream(file, std::ios::binary) << std::string(4096, 'x'); },
             "is damaged"},
        Case{"newer",
             [&] {
               // A sound database is made first and only its version number is then raised, so the
               // version is the one thing left to object to. The result of open is not kept, so it
               // is released before the script touches the file.
               AppDatabase::open(dataDir());
               testing::runScript(file, "PRAGMA user_version = 99");
             },
             "was written by a newer version of Orvane Study"}}) {
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    c.spoil();
    const std::string before = contentOf(file);

    const auto agent = startAgent(desktop);

    EXPECT_EQ(agent->waitForExit(), 1) << c.what;
    const std::string said = agent->errorOutput();
    EXPECT_THAT(said, StartsWith("orvane-reminders: ")) << c.what;
    EXPECT_THAT(said, ::testing::HasSubstr(c.says)) << c.what;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    EXPECT_EQ(contentOf(file), before) << c.what;
  }
}

// Both runs exit with 0, whereas unreadable data gives 1. The order matters: the switch is still
// untouched in the first run, where only the server is lacking, and the second login has a server,
// so there the switch is the only reason to stop.
TEST_F(AgentTest, EndsQuietlyWithRemindersOffOrNoNotificationServer) {
  AppDatabase::open(dataDir());
  {
    const auto agent = startAgent(logIn(false));
    EXPECT_EQ(agent->waitForExit(), 0);
    EXPECT_THAT(agent->errorOutput(), StartsWith("[notif] "));
  }
  JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName)
      .setBool("notifications_enabled", false);
  const auto agent = startAgent(logIn());
  EXPECT_EQ(agent->waitForExit(), 0);
  EXPECT_EQ(agent->errorOutput(), "[notif] Reminders are switched off; the reminder agent stops.\n");
}

TEST_F(AgentTest, FollowsTheDataAndStopsWhenRemindersAreSwitchedOff) {
  const testing::Session& desktop = logIn();
  AppDatabase::open(dataDir());
  const auto agent = startAgent(desktop);
  // The task is written only once the agent is firing, so it has to arrive as a change to the data
  // and not with the first load.
  ASSERT_TRUE(waitUntilFiringIn(desktop));

  addTaskDueIn("Lab report", minutes{2});  // as the window or `orvane` would write it
  // Settling first lets the agent schedule the new task before its due moment comes. The clock
  // then moves by exactly the task's two minutes, which is why the body reads "Due now".
  settle();
  advanceClock(minutes{2});

  ASSERT_TRUE(desktop.waitForSummary("Task due: Lab report"));
  EXPECT_EQ(desktop.server->notified().back().body, QStringLiteral("Due now"));
  JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName)
      .setBool("notifications_enabled", false);
  EXPECT_EQ(agent->waitForExit(), 0);
  EXPECT_FALSE(runningReminderAgent(dataDir()));
}

TEST_F(AgentTest, EndsWithItsSessionItsDataOrTheDesktopsNotifications) {
  struct Case {
    const char* what;
    std::function<void(AgentTest&, std::size_t login)> end;
    const char* said;
  };
  const Case cases[] = {
      {"log-out", [](AgentTest& t, std::size_t login) { t.logOut(login); },
       "[notif] The session bus has closed"},
      {"directory deleted", [](AgentTest& t, std::size_t) { std::filesystem::remove_all(t.dataDir()); },
       "[notif] The data directory "},
      {"directory replaced",
       [](AgentTest& t, std::size_t) {
         // The path exists again after this, but as another directory, so finding something at the
         // path is not enough to notice the change. The agent's record moves away with the old
         // directory, hence the check of both places below.
         std::filesystem::rename(t.dataDir(), t.home.path() / "moved-away");
         AppDatabase::open(t.dataDir());
       },
       "[notif] The data directory "},
      {"notification server gone",
       [](AgentTest& t, std::size_t login) {
         // The bus stays up and only the server on it goes, which sets this case apart from the
         // log-out; the task then gives the agent something to show.
         t.session(login).server.reset();
         t.addTaskDueIn("Essay", minutes{1});
         t.settle();
         t.advanceClock(minutes{1});
       },
       "[notif] No notification service can be reached"},
  };
  // One number serves as case index and session index. This holds because each pass logs in
  // exactly once and ended sessions keep their place in the fixture's list, so the third case uses
  // session(2).
  for (std::size_t login = 0; login < std::size(cases); ++login) {
    const Case& c = cases[login];
    std::filesystem::remove_all(home.path() / "moved-away");
    std::filesystem::remove_all(dataDir());
    AppDatabase::open(dataDir());
    const testing::Session& desktop = logIn();
    const auto agent = startAgent(desktop);
    ASSERT_TRUE(waitUntilFiringIn(desktop)) << c.what;

    c.end(*this, login);

    EXPECT_EQ(agent->waitForExit(), 0) << c.what;
    EXPECT_THAT(agent->errorOutput(), HasSubstr(c.said)) << c.what;
    EXPECT_THAT(agent->errorOutput(), HasSubstr("; the reminder agent stops.\n")) << c.what;
    EXPECT_FALSE(runningReminderAgent(home.path() / "moved-away")) << c.what;
    EXPECT_FALSE(runningReminderAgent(dataDir())) << c.what;
    logOut(login);
  }
}

TEST_F(AgentTest, AStaleRecordNeverBlocksAndASecondAgentLeavesTheFirstAlone) {
  const testing::Session& desktop = logIn();
  AppDatabase::open(dataDir());
  // Left by an agent killed long ago, on a bus that has ended since.
  std::ofstream(dataDir() / kReminderAgentLockFileName)
      << "999999999\nagent\nunix:path=/nonexistent\n0123456789abcdef\n:1.7\n";
  const auto first = startAgent(desktop);
  ASSERT_TRUE(waitUntilFiringIn(desktop));

  const auto second = startAgent(desktop);
  // The second agent must be gone before the task is added, so that the first is the one left to
  // show it.
  EXPECT_EQ(second->waitForExit(), 0);
  addTaskDueIn("Essay", minutes{1});
  settle();
  advanceClock(minutes{1});

  ASSERT_TRUE(desktop.waitForSummary("Task due: Essay"));
  // The count is read after another settle, because a duplicate could still be on its way when the
  // first notification appears.
  settle();
  EXPECT_EQ(desktop.timesShown("Task due: Essay"), 1);
}

}  // namespace
}  // namespace orvane
