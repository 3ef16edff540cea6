// Reading what a server answers for one resource, and the report of a round, without a server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sync/received_entry.h"
#include "sync/received_report.h"
#include "sync/server_listing.h"
#include "sync/sync_error.h"

namespace orvane::testing {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::year;

std::string calendarOf(const std::string& head, const std::string& entry) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n" + head + entry + "END:VCALENDAR\r\n";
}

std::string eventWith(const std::string& times) {
  return "BEGIN:VEVENT\r\nUID:e1\r\nSUMMARY:Algebra\r\n" + times + "END:VEVENT\r\n";
}

// A zone of the phone's own, named as no database names it: only its VTIMEZONE can place the time.
const std::string kPhoneZone =
    "BEGIN:VTIMEZONE\r\nTZID:Phone Eastern\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
    "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

const LocalDateTime kMonday = LocalDateTime{std::chrono::local_days{year{2025} / 3 / 3}};

TEST(ReceivedEntryTest, TimesComeBackAsWallTimesOfTheSystemZoneWhateverThePhoneWrote) {
  // The tests' zone is an hour ahead of UTC in March.
  const struct {
    const char* name;
    std::string data;
    LocalDateTime start;
    std::int64_t minutes;
  } cases[] = {
      {"zone with its VTIMEZONE",
       calendarOf(kPhoneZone, eventWith("DTSTART;TZID=Phone Eastern:20250303T100000\r\n"
                                        "DTEND;TZID=Phone Eastern:20250303T105000\r\n")),
       kMonday + hours{16}, 50},
      {"UTC", calendarOf("", eventWith("DTSTART:20250303T100000Z\r\nDTEND:20250303T110000Z\r\n")),
       kMonday + hours{11}, 60},
      {"floating", calendarOf("", eventWith("DTSTART:20250303T100000\r\nDURATION:PT45M\r\n")),
       kMonday + hours{10}, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReceivedEntry entry = readEntry(c.data);
    EXPECT_EQ(entry.start, c.start);
    EXPECT_EQ(entry.minutes, c.minutes);
  }
}

TEST(ReceivedEntryTest, AToDoIsDoneByItsStatusOrItsCompletedTime) {
  const auto todo = [](const std::string& lines) {
    return readEntry(calendarOf(
        "", "BEGIN:VTODO\r\nUID:t1\r\nSUMMARY:Lab\r\nDUE:20250305T090000\r\n" + lines + "END:VTODO\r\n"));
  };
  EXPECT_FALSE(todo("").completed);
  EXPECT_TRUE(todo("STATUS:COMPLETED\r\n").completed);
  const ReceivedEntry stamped = todo("COMPLETED:20250303T090000Z\r\n");
  EXPECT_TRUE(stamped.completed);
  EXPECT_EQ(stamped.completedAt, kMonday + hours{10});
  EXPECT_EQ(todo("").start, kMonday + days{2} + hours{9});
}

TEST(ReceivedEntryTest, WhatNoPhoneWouldWriteIsRefusedWithItsReason) {
  const struct {
    const char* name;
    std::string data;
    EntryProblem problem;
  } cases[] = {
      {"not iCalendar", "<html>Service unavailable</html>", EntryProblem::notICalendar},
      {"nothing", "", EntryProblem::notICalendar},
      {"no entry", calendarOf("", ""), EntryProblem::noEntry},
      {"no UID", calendarOf("", "BEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\n"), EntryProblem::noEntry},
      {"year 83575810",
       calendarOf("", eventWith("DTSTART:835758100303T100000\r\nDTEND:835758100303T110000\r\n")),
       EntryProblem::damaged},
      {"year 2999", calendarOf("", eventWith("DTSTART:29990303T100000\r\nDTEND:29990303T110000\r\n")),
       EntryProblem::badTime},
      {"no start", calendarOf("", eventWith("")), EntryProblem::badTime},
      {"a summary of a megabyte",
       calendarOf("", "BEGIN:VTODO\r\nUID:t\r\nSUMMARY:" + std::string(1 << 20, 'x') + "\r\nEND:VTODO\r\n"),
       EntryProblem::tooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      readEntry(c.data);
      ADD_FAILURE() << "read";
    } catch (const EntryError& error) {
      EXPECT_EQ(error.problem, c.problem);
    }
  }
}

TEST(ReceivedReportTest, TheSummaryCountsEachKindInBothLanguages) {
  ReceivedReport report;
  EXPECT_EQ(receivedSummary(report, Catalogue("en")), "");
  report.count(ReceivedKind::sessionMoved);
  report.count(ReceivedKind::taskDone);
  report.count(ReceivedKind::taskAdded);
  EXPECT_EQ(receivedSummary(report, Catalogue("en")),
            "Received 3 changes: 1 session moved, 1 task done, 1 task added.");
  EXPECT_EQ(receivedSummary(report, Catalogue("es")),
            "Recibidos 3 cambios: 1 sesión movida, 1 tarea hecha, 1 tarea añadida.");
  ReceivedReport one;
  one.count(ReceivedKind::taskDeleted);
  one.count(ReceivedKind::taskDeleted);
  EXPECT_EQ(receivedSummary(one, Catalogue("es")), "Recibidos 2 cambios: 2 tareas eliminadas.");
  ReceivedReport single;
  single.count(ReceivedKind::sessionSkipped);
  EXPECT_EQ(receivedSummary(single, Catalogue("en")), "Received 1 change: 1 session skipped.");
}

TEST(MultigetAnswerTest, OnlyResourcesWithCalendarDataAreTakenAndAnythingElseIsRefused) {
  const std::string answer =
      R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
      R"(<d:response><d:href>/cal/a.ics</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag>)"
      R"(<c:calendar-data>BEGIN:VCALENDAR</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status>)"
      R"(</d:propstat></d:response><d:response><d:href>/cal/gone.ics</d:href>)"
      R"(<d:status>HTTP/1.1 404 Not Found</d:status></d:response></d:multistatus>)";
  const std::vector<ReadResource> read = parseMultigetAnswer(answer, "http://127.0.0.1:1/cal/");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].url, "http://127.0.0.1:1/cal/a.ics");
  EXPECT_EQ(read[0].etag, "\"1\"");
  EXPECT_EQ(read[0].data, "BEGIN:VCALENDAR");
  for (const std::string bad : {"", "<html/>", "<d:multistatus xmlns:d=\"DAV:\">", "\x01\x02"})
    EXPECT_THROW(parseMultigetAnswer(bad, "http://127.0.0.1:1/cal/"), SyncError) << bad;
}

}  // namespace
}  // namespace orvane::testing
