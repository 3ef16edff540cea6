// The window's rounds against a real Radicale: connecting offers the calendars, choosing one
// publishes at once, "Sync now" sends what changed since, a refused password keeps nothing, and all of
// it off the window's thread.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/calendar_sync_runner.h"
#include "support/records.h"
#include "support/state_harness.h"
#include "support/wait_until.h"
#include "sync/sync_fixture.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/window_services.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::CalendarServer;
using testing::ServerKind;

const LocalDateTime kNow = LocalDateTime{local_days{2025y / 3 / 3}} + 8h;

// Members are built in this order and destroyed in reverse: loaded() needs the finished harness,
// the scope needs the state it returns, and the runner uses both the scope and the harness's
// preferences, so it comes last and goes first.
struct RunnerFixture {
  // No keyring: the password stays in memory, and the machine's own keyring is never reached.
  static AppState& loaded(testing::StateHarness& harness) {
    // Points at a socket path in the test's own directory where no bus listens. As this runs while
    // `scope` is built, it takes effect before the runner exists.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (harness.dir.path() / "no-bus").string()).c_str(), 1);
    AppState& state = harness.load();
    state.addTask(testing::makeTask("Hand in sheet", kNow + 48h));
    return state;
  }

  // Connects, then takes "Orvane Study" when the server has it, or makes it.
  bool connectAndChoose(const std::string& password) {
    runner.connectAccount(server.url(), server.user(), password);
    // A refused connection settles too, but offers no calendars, which is how a wrong password
    // ends here.
    if (!settled() || !runner.status().offeredCalendars) return false;
    const std::vector<std::string>& offered = *runner.status().offeredCalendars;
    const auto found = std::find(offered.begin(), offered.end(), kDefaultCalendarName);
    // The choice is the position in the offered list, 0 for the first; nullopt stands for a
    // calendar still to be made.
    runner.chooseCalendar(found == offered.end() ? std::nullopt
                                                 : std::optional<std::size_t>(found - offered.begin()));
    return settled() && runner.status().account;
  }

  bool settled() {
    // The wait handles events, which lets results from the other thread arrive. The condition is
    // checked before any event is handled, so a call must have raised `busy` by the time it
    // returns.
    return testing::waitUntil([this] { return !runner.status().busy; }, 20'000);
  }
  // The resources of this test's data set: the calendar is shared with the other tests.
  std::size_t published() {
    // Needs a connected account: the optional is not checked here.
    const auto resources = testing::listCalendar(server, runner.status().account->calendarUrl);
    return static_cast<std::size_t>(
        std::count_if(resources.begin(), resources.end(), [&](const auto& resource) {
          return resource.data.find(harness.state->dataSetId()) != std::string::npos;
        }));
  }

  CalendarServer& server = testing::sharedServer(ServerKind::radicale);
  testing::StateHarness harness{kNow};
  AppScope scope{loaded(harness)};
  CalendarSyncRunner runner{scope, harness.preferences, harness.dir.path()};
};

TEST(CalendarSyncRunnerTest, ConnectingPublishesAndSyncNowSendsWhatChangedSince) {
  RunnerFixture f;
  EXPECT_EQ(f.scope.services().calendarSync(), &f.runner);
  ASSERT_TRUE(f.connectAndChoose(f.server.password()));
  // The account is set once the calendar is chosen, but its first sync may still be running; the
  // time of the last sync tells that it ended.
  ASSERT_TRUE(
      testing::waitUntil([&] { return f.runner.status().account->lastSyncedAt.has_value(); }, 20'000));
  EXPECT_TRUE(f.runner.status().noKeyring);
  EXPECT_EQ(f.published(), 1u);

  f.harness.state->addTask(testing::makeTask("Read chapter 2", kNow + 72h));
  f.runner.syncNow();
  // Each check lists the calendar anew, so the wait ends on what the server holds: the first task
  // and this one.
  ASSERT_TRUE(testing::waitUntil([&] { return f.published() == 2; }, 20'000));
  EXPECT_FALSE(f.runner.status().fault);
}

// The message bar, as the window's rounds use it.
struct ShownMessages : ui::WindowServices {
  void showMessage(const QString& message) override { shown.push_back(message.toStdString()); }
  void showChangeMessage(const QString& message, std::function<void()>) override { showMessage(message); }
  void pushPage(QWidget*) override {}
  bool closePage(QWidget*) override { return false; }
  std::vector<std::string> shown;
};

TEST(CalendarSyncRunnerTest, ATaskTickedOffOnThePhoneIsDoneHereAndTheMessageBarSaysSo) {
  RunnerFixture f;
  ShownMessages messages;
  f.scope.services().setWindowServices(&messages);
  ASSERT_TRUE(f.connectAndChoose(f.server.password()));
  ASSERT_TRUE(
      testing::waitUntil([&] { return f.runner.status().account->lastSyncedAt.has_value(); }, 20'000));
  const auto resources = testing::listCalendar(f.server, f.runner.status().account->calendarUrl);
  // The fixture's only task, the first in a fresh database, has id 1.
  const std::string uid = testing::uidOf("task", 1, f.harness.state->dataSetId());
  const testing::ServerResource* todo = testing::resourceOf(resources, uid);
  ASSERT_NE(todo, nullptr);
  const int status = testing::changeOnServer(f.server, {"set", todo->href, "STATUS", "COMPLETED"});
  ASSERT_TRUE(status >= 200 && status < 300) << status;

  f.runner.syncNow();
  ASSERT_TRUE(testing::waitUntil([&] { return !messages.shown.empty(); }, 20'000));
  // The first publishing must have shown no message: the list holds just the one from this round.
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Received 1 change: 1 task done."});
  EXPECT_TRUE(f.harness.state->tasks()->front().completedAt);
  // Kept with the account, for the card after the next start.
  ASSERT_TRUE(f.settled());
  const std::optional<SyncAccount> kept = loadSyncAccount(f.harness.preferences);
  ASSERT_TRUE(kept && kept->lastReport);
  EXPECT_EQ(receivedSummary(kept->lastReport->received, Catalogue("en")), "Received 1 change: 1 task done.");
  // `messages` is destroyed before `f`, so the scope has to let go of it first.
  f.scope.services().setWindowServices(nullptr);
}

TEST(CalendarSyncRunnerTest, ARefusedPasswordStopsTheRoundsUntilANewOneIsGiven) {
  RunnerFixture f;
  EXPECT_FALSE(f.connectAndChoose("not the password"));
  EXPECT_FALSE(f.runner.status().account);
  EXPECT_FALSE(f.runner.status().offeredCalendars);
  ASSERT_TRUE(f.runner.status().fault);
  EXPECT_EQ(f.runner.status().fault->problem(), SyncProblem::wrongPassword);

  // The same runner takes the right password next, with no reset in between.
  ASSERT_TRUE(f.connectAndChoose(f.server.password()));
  ASSERT_TRUE(testing::waitUntil(
      [&] { return f.runner.status().account && f.runner.status().account->lastSyncedAt; }, 20'000));
  // Disconnecting has to clear both the live status and the stored account, or the next start
  // would find the account again.
  f.runner.disconnectAccount();
  ASSERT_TRUE(f.settled());
  EXPECT_FALSE(f.runner.status().account);
  EXPECT_FALSE(loadSyncAccount(f.harness.preferences));
}

}  // namespace
}  // namespace orvane
