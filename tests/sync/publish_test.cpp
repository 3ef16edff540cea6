// Publishing the term to each real server, read back by an independent CalDAV client.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sync/sync_fixture.h"

namespace orvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

const std::string kPublishDataSet = "5f5f5f5f0000111122223333444455ab";

// Each test runs once for every server listed at the end of the file. The servers are shared
// between tests, so each test but the last works in a calendar of its own.
class PublishTest : public SyncTest, public ::testing::WithParamInterface<ServerKind> {
 protected:
  CalendarServer& server() const { return sharedServer(GetParam()); }

  // The term imported and connected to a calendar of the test's own; that calendar's address.
  std::string connectedTerm() {
    importTerm(kPublishDataSet);
    const std::string calendar = newCalendar(server());
    // newCalendar has to give its calendar this same name, taken from the test's own directory, or
    // the command would not find it.
    const std::string name = "Term " + home.path().filename().string();
    const CliRun set = run(
        {"account", "set", server().url(), "--user", server().user(), "--calendar", name, "--password-stdin"},
        server().password() + "\n");
    // EXPECT, since ASSERT returns without a value and cannot stand in a function that returns
    // one.
    EXPECT_EQ(set.status, 0) << set.err;
    return calendar;
  }

  std::vector<std::string> published(std::initializer_list<std::pair<const char*, int>> records) const {
    std::vector<std::string> uids;
    for (const auto& [kind, id] : records) uids.push_back(uidOf(kind, id, kPublishDataSet));
    return uids;
  }
};

TEST_P(PublishTest, TheFirstSyncPublishesTheTermAndTheNextSendsOnlyWhatChanged) {
  const std::string calendar = connectedTerm();
  const CliRun first = run({"sync", "--password-stdin"}, server().password() + "\n");
  ASSERT_EQ(first.status, 0) << first.err;
  // Four sessions, one class, one exam and two tasks, as listed below.
  EXPECT_EQ(first.out, "Sent 8 changes, received 0.\n");

  const std::vector<ServerResource> resources = listCalendar(server(), calendar);
  // Not the session of forty days ago, nor the skipped one.
  EXPECT_THAT(uidsOf(resources), UnorderedElementsAreArray(published({{"session", 2},
                                                                      {"session", 4},
                                                                      {"session", 5},
                                                                      {"session", 6},
                                                                      {"class", 7},
                                                                      {"exam", 8},
                                                                      {"task", 9},
                                                                      {"task", 10}})));
  // A weekly class is a single resource with a repeat rule, not one for each week.
  EXPECT_THAT(resourceOf(resources, uidOf("class", 7, kPublishDataSet))->data,
              HasSubstr("RRULE:FREQ=WEEKLY;UNTIL="));
  // A date without a time: the exam has only a day.
  EXPECT_THAT(resourceOf(resources, uidOf("exam", 8, kPublishDataSet))->data,
              HasSubstr("DTSTART;VALUE=DATE:20250316"));
  const std::string& open = resourceOf(resources, uidOf("task", 9, kPublishDataSet))->data;
  EXPECT_THAT(open, HasSubstr("BEGIN:VTODO"));
  EXPECT_THAT(open, Not(HasSubstr("STATUS:COMPLETED")));
  const std::string& done = resourceOf(resources, uidOf("task", 10, kPublishDataSet))->data;
  EXPECT_THAT(done, HasSubstr("STATUS:COMPLETED"));
  EXPECT_THAT(done, HasSubstr("COMPLETED:2025"));

  const CliRun again = run({"sync", "--password-stdin"}, server().password() + "\n");
  // Nothing changed here or on the server, so the same records are not sent again.
  EXPECT_EQ(again.out, "Sent 0 changes, received 0.\n");

  ASSERT_EQ(run({"skip", "5"}).status, 0);
  const CliRun afterSkip = run({"sync", "--password-stdin"}, server().password() + "\n");
  // Skipping withdraws the session from the calendar: the deletion is the one change sent, and 7
  // of the 8 resources stay.
  EXPECT_EQ(afterSkip.out, "Sent 1 change, received 0.\n") << afterSkip.err;
  const std::vector<ServerResource> left = listCalendar(server(), calendar);
  EXPECT_EQ(left.size(), 7u);
  EXPECT_EQ(resourceOf(left, uidOf("session", 5, kPublishDataSet)), nullptr);
}

// Both sessions are changed on both sides, and ours wins: the moved one is written over the
// server's text, the skipped one is deleted although the server's copy changed since the last
// sync, and neither counts as received.
TEST_P(PublishTest, AResourceChangedOnTheServerMeanwhileGetsOursAgainOrIsDeletedStill) {
  const std::string calendar = connectedTerm();
  ASSERT_EQ(run({"sync", "--password-stdin"}, server().password() + "\n").status, 0);
  const std::vector<ServerResource> synced = listCalendar(server(), calendar);
  // touch alters each resource behind the planner's back, so what it last synced is out of date.
  for (const int session : {5, 6})
    ASSERT_THAT(
        changeOnServer(server(),
                       {"touch", resourceOf(synced, uidOf("session", session, kPublishDataSet))->href}),
        ::testing::AnyOf(200, 201, 204));

  ASSERT_EQ(run({"move", "6", "2025-03-11", "900"}).status, 0);
  ASSERT_EQ(run({"skip", "5"}).status, 0);
  const CliRun sync = run({"sync", "--password-stdin"}, server().password() + "\n");
  EXPECT_EQ(sync.out, "Sent 2 changes, received 0.\n") << sync.err;
  const std::vector<ServerResource> after = listCalendar(server(), calendar);
  EXPECT_EQ(resourceOf(after, uidOf("session", 5, kPublishDataSet)), nullptr);
  const std::string& moved = resourceOf(after, uidOf("session", 6, kPublishDataSet))->data;
  // The start is given in minutes from midnight: 900 / 60 = 15, so 15:00.
  EXPECT_THAT(moved, HasSubstr("T150000"));
  EXPECT_THAT(moved, Not(HasSubstr("(phone)")));
}

// Two changes made on the server meet different rules: a ticked task is taken over, a deleted exam
// is not. The one change sent is the exam put back, the one received is the task.
TEST_P(PublishTest, WhatCameBackIsPrintedAfterWhatWasSentWithWhatWasPutBack) {
  const std::string calendar = connectedTerm();
  ASSERT_EQ(run({"sync", "--password-stdin"}, server().password() + "\n").status, 0);
  const std::vector<ServerResource> synced = listCalendar(server(), calendar);
  const std::string todo = resourceOf(synced, uidOf("task", 9, kPublishDataSet))->href;
  ASSERT_THAT(changeOnServer(server(), {"set", todo, "STATUS", "COMPLETED"}),
              ::testing::AnyOf(200, 201, 204));
  const std::string exam = resourceOf(synced, uidOf("exam", 8, kPublishDataSet))->href;
  ASSERT_THAT(changeOnServer(server(), {"delete", exam}), ::testing::AnyOf(200, 204));

  const CliRun sync = run({"sync", "--password-stdin"}, server().password() + "\n");
  EXPECT_EQ(
      sync.out,
      "Sent 1 change, received 1.\nReceived 1 change: 1 task done.\n\"Algebra · Final\" is edited in the "
      "course editor: the planner's copy was put back.\n")
      << sync.err;
  EXPECT_NE(resourceOf(listCalendar(server(), calendar), uidOf("exam", 8, kPublishDataSet)), nullptr);
}

TEST_P(PublishTest, AfterABackupIsRestoredTheCalendarHoldsTheRestoredDataOnly) {
  const std::string calendar = connectedTerm();
  ASSERT_EQ(run({"sync", "--password-stdin"}, server().password() + "\n").status, 0);
  const std::string other = "0123456789abcdef0123456789abcdef";
  importTerm(other);
  const CliRun sync = run({"sync", "--password-stdin"}, server().password() + "\n");
  // The second import brings the same records under another data set id. Their uids differ by that
  // id, so all 8 are new to the calendar: 8 sent and the 8 old ones deleted make 16.
  EXPECT_EQ(sync.out, "Sent 16 changes, received 0.\n") << sync.err;
  const std::set<std::string> uids = uidsOf(listCalendar(server(), calendar));
  // Had the first data set's resources stayed, there would be 16.
  EXPECT_EQ(uids.size(), 8u);
  EXPECT_TRUE(uids.contains(uidOf("session", 4, other)));
}

TEST_P(PublishTest, WithoutACalendarNameOrvaneStudyIsMadeOnceAndChosenAfterwards) {
  // A user of its own on Radicale would need another password file; the one calendar is shared, so
  // only its being found again is checked here.
  const std::vector<std::string> set{"account", "set",           server().url(),
                                     "--user",  server().user(), "--password-stdin"};
  const CliRun first = run(set, server().password() + "\n");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("\"Orvane Study\""));
  const CliRun second = run(set, server().password() + "\n");
  // The same text means the same calendar was chosen; if an earlier test already made it, the
  // first run finds it too.
  EXPECT_EQ(second.out, first.out);
  const CliRun shown = run({"account"});
  EXPECT_THAT(shown.out, HasSubstr("Calendar: Orvane Study ("));
  // Setting the account only stores the choice; no sync has run yet.
  EXPECT_THAT(shown.out, HasSubstr("Last synced: never"));
  EXPECT_THAT(shown.out, Not(HasSubstr(server().password())));
  EXPECT_THAT(run({"--lang", "fr", "account"}).out, HasSubstr("Dernière synchronisation : jamais"));
}

INSTANTIATE_TEST_SUITE_P(Servers, PublishTest, ::testing::Values(ServerKind::radicale, ServerKind::xandikos),
                         [](const auto& server) {
                           // The server's name ends each test's name, so a failure tells which
                           // server it was.
                           return std::string(server.param == ServerKind::radicale ? "Radicale" : "Xandikos");
                         });

}  // namespace
}  // namespace orvane::testing
