// The reminder agent keeps the calendar in sync while the window is closed: against a real Radicale,
// with the password in GNOME Keyring on the desktop's bus and the independent client as the phone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTest>

#include "agent/agent_fixture.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "sync/sync_account.h"
#include "sync/sync_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::AgentTest;
using ::testing::AnyOf;
using ::testing::HasSubstr;

constexpr int kRoundTimeoutMs = 20'000;  // a hang guard: the machine may be busy

class AgentSyncTest : public AgentTest {
 protected:
  // `orvane` on the test's data and clock, reaching the keyring.
  testing::CliRun cli(std::vector<std::string> arguments, const std::string& input = "") const {
    std::vector<std::string> all{"--data-dir", dataDir().string(), "--now", toDateText(now()).substr(0, 16)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return testing::runCli(all, home.path(), {}, testing::CliSetting{input, {keyring->environmentEntry()}});
  }

  std::optional<SyncAccount> account() const {
    return loadSyncAccount(JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName));
  }

  std::optional<StudySession> storedSession(std::int64_t id) const {
    for (const StudySession& session : AppDatabase::openToRead(dataDir())->loadSessions())
      if (session.id == id) return session;
    return std::nullopt;
  }

  std::unique_ptr<testing::PrivateKeyring> keyring;
  testing::CalendarServer server{testing::ServerKind::radicale};
};

TEST_F(AgentSyncTest, ASessionMovedOnThePhoneIsRemindedAtItsNewTime) {
  const testing::Session& desktop = logIn();
  keyring = std::make_unique<testing::PrivateKeyring>(desktop.bus.address().toStdString());
  // Algebra at eleven this morning; the reminder would come ten minutes before.
  Course course = testing::makeCourse("Algebra", 1);
  course.startDate = floor<days>(now()) - days{7};
  course.endDate = floor<days>(now()) + days{30};
  AppDatabase::open(dataDir())->replaceAll(
      {course}, {}, {testing::makeSession(1, floor<days>(now()), 11 * 60, SessionStatus::planned, 1)}, {});
  const std::string dataSet = AppDatabase::open(dataDir())->dataSetId();
  const testing::CliRun connected =
      cli({"account", "set", server.url(), "--user", server.user(), "--password-stdin"}, server.password());
  ASSERT_EQ(connected.status, 0) << connected.err;
  ASSERT_EQ(cli({"sync"}).status, 0);

  const auto agent = startAgent(desktop);
  ASSERT_TRUE(waitUntilFiringIn(desktop));
  // Its first round comes at once, and finds nothing to send.
  ASSERT_TRUE(QTest::qWaitFor([&] { return account()->lastReport && account()->lastReport->sent == 0; },
                              kRoundTimeoutMs))
      << agent->errorOutput();

  const std::string calendar = account()->calendarUrl;
  const std::vector<testing::ServerResource> resources = testing::listCalendar(server, calendar);
  const testing::ServerResource* event =
      testing::resourceOf(resources, testing::uidOf("session", 1, dataSet));
  ASSERT_NE(event, nullptr);
  EXPECT_THAT(testing::changeOnServer(server, {"move", event->href, "180"}), AnyOf(200, 201, 204));
  advanceClock(minutes{15});

  // Its line comes last, once the session and the account's report are written.
  const std::string said = "[sync] Sent 0 changes, received 1. Received 1 change: 1 session moved.";
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return agent->errorOutput().find(said) != std::string::npos; }, kRoundTimeoutMs))
      << agent->errorOutput();
  EXPECT_EQ(storedSession(1)->startMinute, 14 * 60);
  EXPECT_TRUE(storedSession(1)->placedByHand);
  EXPECT_EQ(account()->lastReport->received.total(), 1u);
  settle();
  advanceClock(minutes{95});  // 10:50, when the old time's reminder would have come
  settle();
  EXPECT_EQ(desktop.timesShown("Study time: Algebra"), 0);
  advanceClock(minutes{180});  // 13:50
  ASSERT_TRUE(desktop.waitForSummary("Study time: Algebra"));
  EXPECT_THAT(desktop.server->notified().back().body.toStdString(),
              AnyOf(HasSubstr("14:00"), HasSubstr("2:00")));
}

}  // namespace
}  // namespace orvane
