// What a phone changes in the calendar comes back to the planner, each against each real server,
// with the independent client as the phone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/state_harness.h"
#include "sync/sync_fixture.h"
#include "sync/sync_round.h"

namespace orvane::testing {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kReceiveDataSet = "c0ffee00c0ffee00c0ffee00c0ffee00";

std::string phoneTodo(const std::string& uid, const std::string& summary) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:" + uid +
         "\r\nDTSTAMP:20250303T070000Z\r\nSUMMARY:" + summary +
         "\r\nDUE:20250305T090000\r\nCATEGORIES:Shopping\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

// The times of a resource's data: its DTSTART, DTEND and RRULE lines.
std::string timesOf(const std::string& data) {
  std::string times;
  std::istringstream lines(data);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("DTSTART") || line.starts_with("DTEND") || line.starts_with("RRULE")) times += line;
  return times;
}

template <typename Record>
Json jsonOf(const std::vector<Record>& records) {
  Json list = Json::array();
  for (const Record& record : records) list.push_back(record.toJson());
  return list;
}

class ReceiveTest : public SyncTest, public ::testing::WithParamInterface<ServerKind> {
 protected:
  void SetUp() override {
    state.restoreBackup(syncTerm(kReceiveDataSet));
    calendar = newCalendar(server());
    ASSERT_EQ(round().sent, 8u);
  }

  CalendarServer& server() const { return sharedServer(GetParam()); }
  RoundReport round() { return runSyncRound(state, *harness.db, http, SyncedCalendar{calendar, "Term"}); }
  SyncRound newRound() { return SyncRound(state, *harness.db, http, SyncedCalendar{calendar, "Term"}); }

  ServerResource onServer(const std::string& kind, int id) const {
    const std::vector<ServerResource> resources = listCalendar(server(), calendar);
    const ServerResource* resource = resourceOf(resources, uidOf(kind, id, kReceiveDataSet));
    return resource ? *resource : ServerResource{};
  }
  std::string hrefOf(const std::string& kind, int id) const { return onServer(kind, id).href; }
  std::string dataOf(const std::string& kind, int id) const { return onServer(kind, id).data; }
  void phone(std::vector<std::string> words) const {
    EXPECT_THAT(changeOnServer(server(), words), AnyOf(200, 201, 204)) << words[0] << " " << words[1];
  }
  void phonePut(const std::string& url, const std::string& data) const {
    const std::filesystem::path file = home.path() / "put.ics";
    std::ofstream(file, std::ios::binary) << data;
    phone({"put", url, file.string()});
  }

  const StudySession& session(std::int64_t id) const {
    return *std::find_if(state.sessions()->begin(), state.sessions()->end(),
                         [id](const StudySession& s) { return s.id == id; });
  }
  const PlannerTask* task(const std::string& title) const {
    const auto found = std::find_if(state.tasks()->begin(), state.tasks()->end(),
                                    [&](const PlannerTask& t) { return t.title == title; });
    return found == state.tasks()->end() ? nullptr : &*found;
  }

  StateHarness harness{LocalDateTime{kSyncDay} + hours{8}};
  AppState& state = harness.load();
  HttpClient http{server().user(), server().password()};
  std::string calendar;
};

TEST_P(ReceiveTest, AMoveAResizeADeletionACompletedAndANewToDoOnThePhoneComeBack) {
  phone({"move", hrefOf("session", 5), "420"});
  phone({"set", hrefOf("session", 4), "DTEND", "20250303T113000"});
  phone({"delete", hrefOf("session", 6)});
  const std::string todo = hrefOf("task", 9);
  phone({"set", todo, "STATUS", "COMPLETED"});
  phone({"set", todo, "COMPLETED", "20250303T090000Z"});
  phonePut(calendar + "phone-todo-1.ics", phoneTodo("phone-todo-1", "Buy lab goggles"));

  const RoundReport report = round();
  EXPECT_EQ(receivedSummary(report.received, Catalogue("en")),
            "Received 5 changes: 1 session moved, 1 session resized, 1 session skipped, 1 task done, 1 task "
            "added.");
  EXPECT_EQ(session(5).date, kSyncDay + days{1});
  EXPECT_EQ(session(5).startMinute, 18 * 60);
  EXPECT_EQ(session(4).durationMinutes, 90);
  EXPECT_EQ(session(4).startMinute, 10 * 60);
  EXPECT_EQ(session(6).status, SessionStatus::skipped);
  const PlannerTask* done = task("Hand in sheet");
  ASSERT_NE(done, nullptr);
  // 09:00 UTC is ten o'clock in the test's zone.
  EXPECT_EQ(done->completedAt, LocalDateTime{kSyncDay} + hours{10});
  const PlannerTask* added = task("Buy lab goggles");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->dueAt, LocalDateTime{kSyncDay + days{2}} + hours{9});

  // From now on the new task is ours: its resource carries its UID, and the phone's is gone.
  const std::set<std::string> uids = uidsOf(listCalendar(server(), calendar));
  EXPECT_TRUE(uids.contains(uidOf("task", static_cast<int>(added->id), kReceiveDataSet)));
  EXPECT_FALSE(uids.contains("phone-todo-1"));
  EXPECT_FALSE(uids.contains(uidOf("session", 6, kReceiveDataSet)));
  EXPECT_THAT(dataOf("session", 5), HasSubstr("DTSTART:20250304T180000"));
  EXPECT_THAT(dataOf("session", 4), HasSubstr("DTEND:20250303T113000"));
  const RoundReport again = round();
  EXPECT_EQ(again.sent, 0u);
  EXPECT_EQ(again.received.total(), 0u);

  // Moved or resized on the phone is placed by hand: a new plan leaves it as it is.
  state.generatePlan();
  EXPECT_EQ(session(5).date, kSyncDay + days{1});
  EXPECT_EQ(session(5).startMinute, 18 * 60);
  EXPECT_EQ(session(4).durationMinutes, 90);
}

TEST_P(ReceiveTest, WhatARoundTookInIsUndoneAsOneStep) {
  phone({"move", hrefOf("session", 5), "420"});
  phone({"delete", hrefOf("session", 6)});
  const Json sessions = jsonOf(*state.sessions());
  ASSERT_EQ(round().received.total(), 2u);

  const HistoryStep undone = state.undo();
  EXPECT_EQ(undone.result, HistoryStepResult::done);
  EXPECT_EQ(undone.kind, ChangeKind::calendarChangesReceived);
  EXPECT_EQ(jsonOf(*state.sessions()), sessions);
}

TEST_P(ReceiveTest, ASyncTokenTheServerNoLongerTakesFallsBackToTheWholeCalendar) {
  const std::string kept = harness.db->loadSyncToken(calendar);
  ASSERT_FALSE(kept.empty());
  const std::string expired = kept + "-expired";
  harness.db->keepSyncToken(calendar, expired);
  phone({"delete", hrefOf("session", 6)});

  EXPECT_EQ(round().received.total(), 1u);
  EXPECT_EQ(session(6).status, SessionStatus::skipped);
  EXPECT_NE(harness.db->loadSyncToken(calendar), expired);
}

TEST_P(ReceiveTest, WithoutTheSyncCollectionReportChangesAreFoundByListingEveryVersion) {
  const ListingOnlyServer listingOnly(server());
  const std::string direct = homeOf(server()) + home.path().filename().string() + "-listed/";
  ASSERT_EQ(changeOnServer(server(), {"mkcalendar", direct, "Listed"}), 201);
  calendar = listingOnly.urlOf(direct);
  harness.db->forgetAllSyncResources();
  ASSERT_EQ(round().sent, 8u);
  const auto onDirect = [&](const std::string& kind, int id) {
    const std::vector<ServerResource> resources = listCalendar(server(), direct);
    return resourceOf(resources, uidOf(kind, id, kReceiveDataSet))->href;
  };
  phone({"move", onDirect("session", 5), "420"});
  phone({"delete", onDirect("session", 6)});
  listingOnly.forgetRequests();

  EXPECT_EQ(receivedSummary(round().received, Catalogue("en")),
            "Received 2 changes: 1 session moved, 1 session skipped.");
  EXPECT_EQ(session(5).startMinute, 18 * 60);
  EXPECT_EQ(session(6).status, SessionStatus::skipped);
  EXPECT_THAT(listingOnly.requests(), AllOf(HasSubstr("REPORT sync-collection\n"), HasSubstr("PROPFIND\n"),
                                            HasSubstr("REPORT other\n")));
  EXPECT_TRUE(harness.db->loadSyncToken(calendar).empty());
  const RoundReport again = round();
  EXPECT_EQ(again.sent, 0u);
  EXPECT_EQ(again.received.total(), 0u);
}

TEST_P(ReceiveTest, AnotherDataSetsToDoInTheSameCalendarIsLeftAlone) {
  const std::string other = uidOf("task", 1, "0123456789abcdef0123456789abcdef");
  phonePut(calendar + "other.ics", phoneTodo(other, "Someone else's"));
  const RoundReport report = round();
  EXPECT_EQ(report.received.total(), 0u);
  EXPECT_EQ(report.sent, 0u);
  EXPECT_TRUE(uidsOf(listCalendar(server(), calendar)).contains(other));
}

TEST_P(ReceiveTest, AnEditOnBothSidesLosesNeitherTextAndAFieldChangedOnOneSideTakesThatSide) {
  const std::string todo = hrefOf("task", 9);
  phone({"set", todo, "SUMMARY", "Hand in sheet 3"});
  phone({"set", todo, "DESCRIPTION", "bring the stapler"});
  phone({"set", todo, "DUE", "20250307T110000"});
  PlannerTask here = *task("Hand in sheet");
  here.title = "Hand in sheet three";
  here.notes = "room 2";
  state.updateTask(here);

  const RoundReport report = round();
  EXPECT_EQ(report.received.counts[static_cast<std::size_t>(ReceivedKind::taskChanged)], 1u);
  const PlannerTask* merged = task("Hand in sheet three");
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->notes,
            "room 2\n\nTitle on the phone: Hand in sheet 3\n\nNotes on the phone: bring the stapler");
  EXPECT_EQ(merged->dueAt, LocalDateTime{kSyncDay + days{4}} + hours{11});
  const std::string sent = dataOf("task", 9);
  EXPECT_THAT(sent, AllOf(HasSubstr("SUMMARY:Hand in sheet three"), HasSubstr("bring the stapler"),
                          HasSubstr("DUE:20250307T110000")));
  EXPECT_EQ(round().received.total(), 0u);
}

TEST_P(ReceiveTest, ASessionChangedOnBothSidesKeepsThisComputersFieldAndTakesThePhonesOther) {
  struct Case {
    const char* name;
    std::function<void(AppState&)> here;
    std::vector<std::string> phoneDoes;  // the client's words after the address
    ReceivedNoteReason reason;
    std::string detail;
    std::int64_t startMinute, durationMinutes;  // as the session ends
  };
  const std::vector<Case> cases{
      {"moved on both",
       [](AppState& s) { s.moveSession(5, LocalDateTime{kSyncDay + days{1}}, 15 * 60); },
       {"move", "420"},
       ReceivedNoteReason::movedOnBoth,
       "2025-03-04 18:00",
       15 * 60,
       50},
      {"resized on both",
       [](AppState& s) { s.resizeSession(5, 60); },
       {"set", "DTEND", "20250304T133000"},
       ReceivedNoteReason::resizedOnBoth,
       "150",
       11 * 60,
       60},
      {"moved here, resized there",
       [](AppState& s) { s.moveSession(5, LocalDateTime{kSyncDay + days{1}}, 16 * 60); },
       {"set", "DTEND", "20250304T120500"},
       ReceivedNoteReason{},
       "",
       16 * 60,
       65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.restoreBackup(syncTerm(kReceiveDataSet));
    round();
    c.here(state);
    std::vector<std::string> words{c.phoneDoes.front(), hrefOf("session", 5)};
    words.insert(words.end(), c.phoneDoes.begin() + 1, c.phoneDoes.end());
    phone(words);

    const RoundReport report = round();
    EXPECT_EQ(session(5).startMinute, c.startMinute);
    EXPECT_EQ(session(5).durationMinutes, c.durationMinutes);
    if (c.detail.empty()) {
      EXPECT_TRUE(report.received.notes.empty());
    } else {
      ASSERT_EQ(report.received.notes.size(), 1u);
      EXPECT_EQ(report.received.notes[0].reason, c.reason);
      EXPECT_EQ(report.received.notes[0].detail, c.detail);
    }
    // What this computer holds now is what the calendar holds.
    EXPECT_EQ(round().received.total(), 0u);
    EXPECT_THAT(dataOf("session", 5), HasSubstr(":20250304T" + std::to_string(c.startMinute / 60) + "0000"));
  }
}

TEST_P(ReceiveTest, APhoneEditBetweenOurReadAndOurWriteEndsMergedNotInALoop) {
  SyncRound sync = newRound();
  sync.receive();
  phone({"set", hrefOf("task", 9), "DESCRIPTION", "from the phone"});
  state.updateTask(task("Hand in sheet")->withNotes("from here"));
  sync.send();

  EXPECT_EQ(task("Hand in sheet")->notes, "from here\n\nNotes on the phone: from the phone");
  EXPECT_THAT(dataOf("task", 9), AllOf(HasSubstr("from here"), HasSubstr("from the phone")));
  const RoundReport again = round();
  EXPECT_EQ(again.sent, 0u);
  EXPECT_EQ(again.received.total(), 0u);
}

TEST_P(ReceiveTest, ADeletionThereAgainstAnEditHereKeepsTheEditedOne) {
  phone({"delete", hrefOf("task", 9)});
  phone({"delete", hrefOf("session", 4)});
  state.updateTask(task("Hand in sheet")->withNotes("started"));
  state.moveSession(4, LocalDateTime{kSyncDay}, 17 * 60);

  EXPECT_EQ(round().received.total(), 0u);
  EXPECT_THAT(dataOf("task", 9), HasSubstr("started"));
  EXPECT_THAT(dataOf("session", 4), HasSubstr("DTSTART:20250303T170000"));
  EXPECT_EQ(session(4).status, SessionStatus::planned);
}

TEST_P(ReceiveTest, WhatThePhoneAddedSurvivesWhenOursIsSentOverIt) {
  std::string added = dataOf("session", 6);
  added.insert(added.rfind("END:VEVENT"),
               "LOCATION:Library\r\nCATEGORIES:Important\r\nX-PHONE-COLOR:#ff0000\r\nBEGIN:VALARM\r\n"
               "ACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nDESCRIPTION:Leave now\r\nEND:VALARM\r\n");
  phonePut(hrefOf("session", 6), added);
  ASSERT_EQ(round().received.total(), 0u);
  state.moveSession(6, LocalDateTime{kSyncDay + days{8}}, 15 * 60);

  EXPECT_EQ(round().sent, 1u);
  const std::string sent = dataOf("session", 6);
  EXPECT_THAT(sent, AllOf(HasSubstr("DTSTART:20250311T150000"), HasSubstr("LOCATION:Library"),
                          HasSubstr("CATEGORIES:Important"), HasSubstr("X-PHONE-COLOR:#ff0000"),
                          HasSubstr("DESCRIPTION:Leave now")));
  // Our own alarm goes once, not again beside the copy of it.
  const std::string ours = "DESCRIPTION:Algebra";
  EXPECT_EQ(sent.find(ours, sent.find(ours) + 1), std::string::npos);
}

// What the phone does to one resource, step by step: the client's command and its words after the
// address; and how late it is here when the round runs.
struct PutBackCase {
  const char* name;
  std::string kind;
  int id;
  std::vector<std::vector<std::string>> phoneDoes;
  ReceivedNoteReason reason;
  minutes laterHere{0};
};

TEST_P(ReceiveTest, WhatThePlannerCannotTakeIsPutBackWithItsReason) {
  const std::vector<PutBackCase> cases{
      {"a class moved", "class", 7, {{"move", "60"}}, ReceivedNoteReason::editedInPlanner},
      {"past midnight", "session", 5, {{"move", "760"}}, ReceivedNoteReason::pastMidnight},
      {"into the past", "session", 4, {{"move", "-180"}}, ReceivedNoteReason::intoThePast},
      {"too long", "session", 6, {{"set", "DTEND", "20250311T230000"}}, ReceivedNoteReason::outOfRange},
      {"too short", "session", 6, {{"set", "DTEND", "20250311T121000"}}, ReceivedNoteReason::outOfRange},
      {"made longer past midnight",
       "session",
       6,
       {{"move", "600"}, {"set", "DTEND", "20250312T003000"}},
       ReceivedNoteReason::pastMidnight},
      {"made to repeat",
       "session",
       6,
       {{"set", "RRULE", "FREQ=DAILY;COUNT=3"}},
       ReceivedNoteReason::repeating},
      // Under way here since ten: the phone cuts it to a quarter of an hour, which ended at 10:15.
      {"made to end before now",
       "session",
       4,
       {{"set", "DTEND", "20250303T101500"}},
       ReceivedNoteReason::intoThePast,
       minutes{150}},
  };
  const LocalDateTime start = harness.now;
  for (const PutBackCase& c : cases) {
    SCOPED_TRACE(c.name);
    harness.now = start + c.laterHere;
    const std::string before = timesOf(dataOf(c.kind, c.id));
    const Json sessions = jsonOf(*state.sessions());
    for (const std::vector<std::string>& step : c.phoneDoes) {
      std::vector<std::string> words{step.front(), hrefOf(c.kind, c.id)};
      words.insert(words.end(), step.begin() + 1, step.end());
      phone(words);
    }
    const RoundReport report = round();
    EXPECT_EQ(report.received.total(), 0u);
    ASSERT_EQ(report.received.notes.size(), 1u);
    EXPECT_EQ(report.received.notes[0].reason, c.reason);
    EXPECT_EQ(jsonOf(*state.sessions()), sessions);
    EXPECT_EQ(timesOf(dataOf(c.kind, c.id)), before);
  }
}

TEST_P(ReceiveTest, AnswersNoPlannerCanReadAreSkippedWithTheirReasonAndChangeNothing) {
  const std::string hugeSummary(1 << 20, 'x');
  const std::string session5 = hrefOf("session", 5);
  std::string farFuture = dataOf("session", 5);
  // Radicale refuses a year of eight digits itself; one it keeps is still beyond any term.
  farFuture.replace(farFuture.find("DTSTART:") + 8, 4, "2999");
  phonePut(calendar + "huge.ics", phoneTodo("huge", hugeSummary));
  phonePut(session5, farFuture);
  const BackupData before = state.exportBackup();

  const RoundReport report = round();
  EXPECT_EQ(report.received.total(), 0u);
  EXPECT_EQ(report.received.notes.size(), 2u);
  for (const std::string& line : receivedNotes(report.received, Catalogue("en")))
    EXPECT_THAT(line, HasSubstr("A calendar entry was skipped: "));
  EXPECT_EQ(jsonOf(*state.sessions()), jsonOf(before.sessions));
  EXPECT_EQ(jsonOf(*state.tasks()), jsonOf(before.tasks));
  // Ours is put back over what was spoiled there.
  EXPECT_THAT(dataOf("session", 5), HasSubstr("DTSTART:20250304T110000"));
}

const auto kServers = ::testing::Values(ServerKind::radicale, ServerKind::xandikos);
std::string serverName(const ::testing::TestParamInfo<ServerKind>& server) {
  return server.param == ServerKind::radicale ? "Radicale" : "Xandikos";
}
INSTANTIATE_TEST_SUITE_P(Servers, ReceiveTest, kServers, serverName);

}  // namespace
}  // namespace orvane::testing
