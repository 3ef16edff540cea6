// Logged out and in again, or in twice on two seats: each login has its own session bus, and the
// programs of an ended session may live on. Whichever ends or stays, each reminder comes once, on a
// desktop where someone can see it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "agent/agent_fixture.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::AgentTest;
using ::testing::HasSubstr;

// The reminders of the window while the agent is turned off in the settings.
void turnAgentOff(const std::filesystem::path& configHome) {
  std::filesystem::create_directories(configHome / "autostart");
  std::ofstream(configHome / "autostart" / "orvane-study.desktop")
      << "[Desktop Entry]\nType=Application\nExec=orvane-reminders\nX-GNOME-Autostart-enabled=false\n"
         "Hidden=true\n";
}

TEST_F(AgentTest, AfterALogOutTheNextLoginShowsTheRemindersOnce) {
  struct Case {
    const char* what;
    bool windowNext;        // the next login opens the window (its agent turned off), not an agent
    bool firstStillFrozen;  // the first agent hangs through the log-out, still holding the reminders
  };
  for (const Case& c : {Case{"agent after agent", false, false}, Case{"window after agent", true, false},
                        Case{"agent after a hung agent", false, true}}) {
    std::filesystem::remove_all(dataDir());
    AppDatabase::open(dataDir());
    if (c.windowNext) turnAgentOff(configHome());
    const std::size_t first = sessions().size();
    const auto oldAgent = startAgent(logIn());
    ASSERT_TRUE(waitUntilFiringIn(session(first))) << c.what;
    if (c.firstStillFrozen) oldAgent->kill(SIGSTOP);
    logOut(first);

    const testing::Session& next = logIn();
    if (!c.firstStillFrozen) {
      EXPECT_EQ(oldAgent->waitForExit(), 0) << c.what;
    }
    const auto program = c.windowNext ? startWindow(next) : startAgent(next);
    ASSERT_TRUE(waitUntilFiringIn(next)) << c.what;
    addTaskDueIn("Problem set", minutes{1});
    settle();
    advanceClock(minutes{1});

    ASSERT_TRUE(next.waitForSummary("Task due: Problem set")) << c.what;
    if (c.firstStillFrozen) oldAgent->kill(SIGCONT);
    EXPECT_EQ(oldAgent->waitForExit(), 0) << c.what;
    EXPECT_THAT(oldAgent->errorOutput(), HasSubstr("[notif] The session bus has closed")) << c.what;
    settle();
    EXPECT_EQ(next.timesShown("Task due: Problem set"), 1) << c.what;
    logOut(first + 1);
  }
}

TEST_F(AgentTest, ASecondLoginStandsByUntilTheFirstEndsOrCrashes) {
  struct Case {
    const char* what;
    bool crash;   // the first login's agent is killed, rather than its session logged out
    bool window;  // the second login has the window open (its agent turned off), not an agent
  };
  for (const Case& c : {Case{"log-out, agent", false, false}, Case{"crash, agent", true, false},
                        Case{"log-out, window", false, true}, Case{"crash, window", true, true}}) {
    std::filesystem::remove_all(dataDir());
    std::filesystem::remove_all(configHome());
    AppDatabase::open(dataDir());
    if (c.window) turnAgentOff(configHome());
    const std::size_t first = sessions().size();
    const testing::Session& seatOne = logIn();
    const testing::Session& seatTwo = logIn();
    const auto one = startAgent(seatOne);
    ASSERT_TRUE(waitUntilFiringIn(seatOne)) << c.what;
    const auto two = c.window ? startWindow(seatTwo) : startAgent(seatTwo);
    ASSERT_TRUE(waitUntilStartedIn(seatTwo)) << c.what;
    addTaskDueIn("Reading", minutes{1});
    addTaskDueIn("Lab", minutes{2});
    settle();
    advanceClock(minutes{1});
    ASSERT_TRUE(seatOne.waitForSummary("Task due: Reading")) << c.what;
    settle();
    EXPECT_EQ(seatTwo.timesShown("Task due: Reading"), 0) << c.what;

    if (c.crash)
      one->kill(SIGKILL);
    else
      logOut(first);
    ASSERT_TRUE(waitUntilFiringIn(seatTwo)) << c.what;
    advanceClock(minutes{1});

    ASSERT_TRUE(seatTwo.waitForSummary("Task due: Lab")) << c.what;
    settle();
    EXPECT_EQ(seatTwo.timesShown("Task due: Lab"), 1) << c.what;
    EXPECT_EQ(seatTwo.timesShown("Task due: Reading"), 0) << c.what;
    logOut(first);
    logOut(first + 1);
  }
}

}  // namespace
}  // namespace orvane
