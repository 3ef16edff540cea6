// What goes wrong on the way to the server: each says so, and nothing is lost.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sync/sync_fixture.h"

namespace orvane::testing {
namespace {

using ::testing::HasSubstr;

const std::string kFaultsDataSet = "fa017fa017fa017fa017fa017fa01700";

class SyncFaultTest : public SyncTest {
 protected:
  CliRun setAccount(const CalendarServer& server, const std::string& password,
                    std::vector<std::string> extra = {}, std::vector<std::string> environment = {}) const {
    std::vector<std::string> arguments{"account", "set",         server.url(),
                                       "--user",  server.user(), "--password-stdin"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return run(arguments, password + "\n", environment);
  }

  // The term connected to a calendar of its own on `server` and synced once; the calendar's address.
  std::string syncedTerm(CalendarServer& server) {
    importTerm(kFaultsDataSet);
    const std::string calendar = newCalendar(server);
    const CliRun set =
        setAccount(server, server.password(), {"--calendar", "Term " + home.path().filename().string()});
    EXPECT_EQ(set.status, 0) << set.err;
    const CliRun synced = run({"sync", "--password-stdin"}, server.password() + "\n");
    EXPECT_EQ(synced.status, 0) << synced.err;
    return calendar;
  }

  std::string waiting() const {
    const std::string out = run({"account"}).out;
    const auto at = out.find("Changes waiting: ");
    return at == std::string::npos ? out : out.substr(at + 17, out.find('\n', at) - at - 17);
  }
};

TEST_F(SyncFaultTest, AWrongPasswordStopsTheSyncUntilTheRightOneIsGiven) {
  CalendarServer& server = sharedServer(ServerKind::radicale);
  const CliRun refused = setAccount(server, "not the password");
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("refused the user name or password"));

  syncedTerm(server);
  ASSERT_EQ(run({"skip", "4"}).status, 0);
  const CliRun wrong = run({"sync", "--password-stdin", "--lang", "es"}, "not the password\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_THAT(wrong.err, HasSubstr("rechazó el usuario o la contraseña"));
  EXPECT_EQ(waiting(), "1");
  EXPECT_THAT(run({"account"}).out, HasSubstr("refused the password"));

  const CliRun right = run({"sync", "--password-stdin"}, server.password() + "\n");
  EXPECT_EQ(right.out, "Sent 1 change, received 0.\n") << right.err;
  EXPECT_EQ(waiting(), "0");
}

TEST_F(SyncFaultTest, WhileTheServerIsDownTheChangesWaitAndGoWhenItIsBack) {
  CalendarServer server(ServerKind::radicale);
  const std::string calendar = syncedTerm(server);
  ASSERT_EQ(run({"skip", "4"}).status, 0);
  ASSERT_EQ(run({"move", "5", "2025-03-05", "700"}).status, 0);
  server.stop();
  const CliRun down = run({"sync", "--password-stdin"}, server.password() + "\n");
  EXPECT_EQ(down.status, 1);
  EXPECT_THAT(down.err, HasSubstr("could not be reached"));
  EXPECT_EQ(waiting(), "2");

  server.start();
  const CliRun back = run({"sync", "--password-stdin"}, server.password() + "\n");
  EXPECT_EQ(back.out, "Sent 2 changes, received 0.\n") << back.err;
  EXPECT_EQ(listCalendar(server, calendar).size(), 7u);
}

TEST_F(SyncFaultTest, ACalendarDeletedOnTheServerIsReportedByName) {
  CalendarServer& server = sharedServer(ServerKind::radicale);
  const std::string calendar = syncedTerm(server);
  ASSERT_EQ(changeOnServer(server, {"delete", calendar}), 200);
  ASSERT_EQ(run({"move", "5", "2025-03-05", "700"}).status, 0);
  const CliRun gone = run({"sync", "--password-stdin"}, server.password() + "\n");
  EXPECT_EQ(gone.status, 1);
  EXPECT_THAT(gone.err, HasSubstr("\"Term " + home.path().filename().string() + "\" no longer exists"));
  EXPECT_EQ(waiting(), "1");
}

TEST_F(SyncFaultTest, ACalendarTheServerDoesNotLetUsWriteStopsTheRoundAndTheChangesWait) {
  CalendarServer& server = sharedServer(ServerKind::radicale);
  syncedTerm(server);
  // Radicale lets each user write only their own calendars: another user's answers 403.
  const std::filesystem::path file = dataDir() / "preferences.json";
  nlohmann::json preferences = nlohmann::json::parse(std::ifstream(file));
  preferences["calendarAccountCalendarUrl"] = server.url() + "someone-else/calendar/";
  std::ofstream(file) << preferences.dump();
  const CliRun forbidden = run({"sync", "--password-stdin"}, server.password() + "\n");
  EXPECT_EQ(forbidden.status, 1);
  EXPECT_THAT(forbidden.err, HasSubstr("(403 Forbidden)"));
  EXPECT_EQ(waiting(), "8");
}

TEST_F(SyncFaultTest, AddressesThatCannotBeTrustedAreRefusedWithTheReason) {
  const SelfSignedServer selfSigned;
  const struct {
    std::string url;
    std::string message;
  } cases[] = {
      {selfSigned.url(), "certificate was refused"},
      {"http://calendar.example.org/", "Only a server on this computer can be used without https"},
      {"ftp://127.0.0.1/", "Only a server on this computer can be used without https"},
      {"https://student:hunter2@dav.example.org/", "The address holds a password"},
  };
  for (const auto& [url, message] : cases) {
    const CliRun refused = run({"account", "set", url, "--user", "student", "--password-stdin"}, "secret\n");
    EXPECT_EQ(refused.status, 1) << url;
    EXPECT_THAT(refused.err, HasSubstr(message)) << url;
    EXPECT_EQ(run({"account"}).status, 1) << url << ": no account is kept";
    EXPECT_THAT(refused.err, ::testing::Not(HasSubstr("hunter2")));
  }
}

// Every file under `folder` that holds `text`.
std::vector<std::string> filesHolding(const std::filesystem::path& folder, const std::string& text) {
  std::vector<std::string> found;
  if (!std::filesystem::exists(folder)) return found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (content.find(text) != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

TEST_F(SyncFaultTest, TheKeyringKeepsThePasswordAndNoFileOfOursHoldsIt) {
  CalendarServer& server = sharedServer(ServerKind::radicale);
  const PrivateKeyring keyring;
  importTerm(kFaultsDataSet);
  newCalendar(server);
  const CliRun set =
      setAccount(server, server.password(), {"--calendar", "Term " + home.path().filename().string()},
                 {keyring.environmentEntry()});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.err, "");
  const CliRun synced = run({"sync"}, "", {keyring.environmentEntry()});
  EXPECT_EQ(synced.out, "Sent 8 changes, received 0.\n") << synced.err;
  ASSERT_EQ(run({"plan"}).status, 0);  // a restore point: a copy of the database
  EXPECT_THAT(filesHolding(dataDir(), server.password()), ::testing::IsEmpty());
  EXPECT_THAT(filesHolding(home.path() / ".config", server.password()), ::testing::IsEmpty());

  ASSERT_EQ(run({"account", "remove"}, "", {keyring.environmentEntry()}).status, 0);
  const CliRun removed = run({"sync"}, "", {keyring.environmentEntry()});
  EXPECT_EQ(removed.status, 1);
  EXPECT_THAT(removed.err, HasSubstr("No calendar account is set."));
}

TEST_F(SyncFaultTest, WithoutAKeyringThePasswordIsGivenToEachSync) {
  CalendarServer& server = sharedServer(ServerKind::radicale);
  importTerm(kFaultsDataSet);
  newCalendar(server);
  const CliRun set =
      setAccount(server, server.password(), {"--calendar", "Term " + home.path().filename().string()});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_THAT(set.err, HasSubstr("No keyring is available"));
  const CliRun asked = run({"sync"});
  EXPECT_EQ(asked.status, 1);
  EXPECT_THAT(asked.err, HasSubstr("password of the calendar account is needed"));
  const CliRun given = run({"sync", "--password-stdin"}, server.password() + "\n");
  EXPECT_EQ(given.out, "Sent 8 changes, received 0.\n") << given.err;
}

}  // namespace
}  // namespace orvane::testing
