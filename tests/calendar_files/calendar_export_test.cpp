/*
 * Turns a small set of study records into iCalendar text and checks that text. Each test starts
 * from the same content, changes a part of it where needed, exports it and reads the result back
 * through libical. Components are then looked up by UID, since the UID ties a record to its event.
 * Where the written form itself matters, such as a zone parameter or a trailing Z, the raw text is
 * searched instead. The stamps object is passed into the export and changed by it, so tests that
 * export twice with one object, or save and reread it, see revisions carried over.
 */
#include "calendar_files/calendar_export.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backup/text_files.h"
#include "calendar_files/parsed_calendar.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::makeCourse;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTask;
using testing::ParsedCalendar;

// Wraps the records in a shared pointer to a const vector, so a test changes a list by building a
// new one, never in place. A braced list needs the type spelled out, as in listOf<Course>({...}),
// because it can't be deduced from braces.
template <typename Record>
RecordList<Record> listOf(std::vector<Record> records) {
  return std::make_shared<const std::vector<Record>>(std::move(records));
}

// Noon in Berlin, still winter time, so 11:00 in UTC. One hour later is the 20250320T120000Z
// expected as a stamp below.
constexpr LocalDateTime kNow = local_days{2025y / 3 / 20} + 12h;
// The tests' zone changes to summer time in the night to Sunday 30 March 2025, as Berlin does.
constexpr CalendarDay kSaturdayBefore = local_days{2025y / 3 / 29};
// With a day on each side of the change, 18:00 is 17:00 UTC on the Saturday but 16:00 UTC on this
// Monday. An export that used one fixed offset would be an hour out on one of them.
constexpr CalendarDay kMondayAfter = local_days{2025y / 3 / 31};

// A course of four weeks over the change to summer time, with one of everything.
CalendarContent termContent() {
  // The course runs from Monday 17 March to Friday 11 April, which holds four Mondays: 17, 24 and
  // 31 March and 7 April. The weekly lecture has to fall on exactly these.
  Course chemistry = makeCourse("Organic Chemistry", 1);
  chemistry.startDate = local_days{2025y / 3 / 17};
  chemistry.endDate = local_days{2025y / 4 / 11};
  StudySession review = makeSession(1, kMondayAfter, 18 * 60, SessionStatus::planned, 11);
  review.type = SessionType::review;
  review.topicId = 5;
  ClassMeeting lecture = makeMeeting(1, 1, 9 * 60, 21);
  lecture.location = "Room 4.12, North; wing";
  lecture.link = "meet.example.org/chem";
  PlannerTask essay = makeTask("Lab report", local_days{2025y / 4 / 1} + 17h, 41);
  essay.reminderMinutesBefore = 30;
  PlannerTask finished = makeTask("Reading", local_days{2025y / 3 / 25} + 9h, 42);
  finished.completedAt = kNow;
  CalendarContent content;
  content.courses = listOf<Course>({chemistry});
  content.topics = listOf<Topic>({testing::makeTopic(1, "Alkenes", 5)});
  // The order counts: the review with id 11 is at index 1, where the test that moves a session
  // changes it. The three states differ in the export: done has no alarm, planned has one, skipped
  // is left out.
  content.sessions =
      listOf<StudySession>({makeSession(1, kSaturdayBefore, 18 * 60, SessionStatus::done, 10), review,
                            makeSession(1, kMondayAfter, 20 * 60, SessionStatus::skipped, 12)});
  content.classMeetings = listOf<ClassMeeting>({lecture});
  content.exams = listOf<Exam>({testing::makeExam(1, local_days{2025y / 4 / 10}, 31)});
  content.tasks = listOf<PlannerTask>({essay, finished});
  content.remindersOn = true;
  // Ends up in every UID, so uid() below repeats it and the two have to stay the same.
  content.dataSetId = "0123456789abcdef0123456789abcdef";
  content.timeZone = "Europe/Berlin";
  return content;
}

// Builds the UID the export is expected to give a record: kind, id and data set id joined by
// hyphens, then the fixed domain. The kind keeps a session and a task with the same id apart.
std::string uid(std::string_view kind, std::int64_t id) {
  return std::string(kind) + "-" + std::to_string(id) + "-0123456789abcdef0123456789abcdef@orvane-study";
}

// Gives the value of the first property of the kind, or an empty string if there is none. An
// absent property and an empty one therefore look the same, and later ones of the same kind are
// not seen.
std::string property(icalcomponent* component, icalproperty_kind kind) {
  icalproperty* p = icalcomponent_get_first_property(component, kind);
  return p ? icalproperty_get_value_as_string(p) : "";
}

TEST(CalendarExportTest, EveryRecordIsThereOnceAtItsLocalTimeAcrossTheChangeToSummerTime) {
  EventStamps stamps;
  const ParsedCalendar calendar(exportCalendar(termContent(), kNow, stamps));
  const auto events = calendar.byUid(ICAL_VEVENT_COMPONENT);
  ASSERT_EQ(events.size(), 4u);  // two sessions (the skipped one left out), the lecture, the exam

  // The component is a bare pointer into the tree that the parsed calendar holds, so the calendar
  // has to be a named variable that outlives it.
  icalcomponent* done = events.at(uid("session", 10)).component;
  EXPECT_EQ(testing::localTimeOf(icalcomponent_get_dtstart(done)), kSaturdayBefore + 18h);
  EXPECT_EQ(testing::localTimeOf(icalcomponent_get_dtend(done)), kSaturdayBefore + 18h + 50min);
  EXPECT_EQ(property(done, ICAL_SUMMARY_PROPERTY), "Organic Chemistry");
  EXPECT_EQ(property(done, ICAL_CATEGORIES_PROPERTY), "Study");
  EXPECT_EQ(property(done, ICAL_DESCRIPTION_PROPERTY), "Done");

  icalcomponent* review = events.at(uid("session", 11)).component;
  EXPECT_EQ(testing::localTimeOf(icalcomponent_get_dtstart(review)), kMondayAfter + 18h);
  EXPECT_EQ(property(review, ICAL_SUMMARY_PROPERTY), "Organic Chemistry · Alkenes");
  EXPECT_EQ(property(review, ICAL_CATEGORIES_PROPERTY), "Review");

  icalcomponent* lecture = events.at(uid("class", 21)).component;
  // All four lectures start at 9:00 on the clock, although in UTC the first two are at 8:00 and
  // the last two at 7:00. The event's own end, checked below, is that of the first occurrence.
  std::vector<LocalDateTime> expected;
  for (const CalendarDay monday : {local_days{2025y / 3 / 17}, local_days{2025y / 3 / 24},
                                   local_days{2025y / 3 / 31}, local_days{2025y / 4 / 7}})
    expected.push_back(monday + 9h);
  EXPECT_EQ(testing::occurrences(lecture), expected);
  EXPECT_EQ(testing::localTimeOf(icalcomponent_get_dtend(lecture)), local_days{2025y / 3 / 17} + 10h + 30min);
  EXPECT_EQ(property(lecture, ICAL_SUMMARY_PROPERTY), "Organic Chemistry · Lecture");
  EXPECT_STREQ(icalcomponent_get_location(lecture), "Room 4.12, North; wing");
  EXPECT_EQ(property(lecture, ICAL_URL_PROPERTY), "https://meet.example.org/chem");

  icalcomponent* exam = events.at(uid("exam", 31)).component;
  // An exam is a whole day: a date value without time or zone, so no reader can shift it to a
  // neighbouring day.
  const icaltimetype examDay = icalcomponent_get_dtstart(exam);
  EXPECT_TRUE(examDay.is_date);
  EXPECT_EQ(std::string(icaltime_as_ical_string(examDay)), "20250410");
  EXPECT_EQ(property(exam, ICAL_SUMMARY_PROPERTY), "Organic Chemistry · Final");

  const auto todos = calendar.byUid(ICAL_VTODO_COMPONENT);
  ASSERT_EQ(todos.size(), 1u);  // the completed task is left out
  icalcomponent* essay = todos.at(uid("task", 41)).component;
  EXPECT_EQ(testing::localTimeOf(icalcomponent_get_due(essay)), local_days{2025y / 4 / 1} + 17h);
}

TEST(CalendarExportTest, TimesCarryTheZoneWhoseDefinitionTheFileHolds) {
  EventStamps stamps;
  // The text is kept besides the parsed form because the TZID parameter and the UTC form of UNTIL
  // are checked as written. The last lecture starts on 7 April at 9:00 in summer time, two hours
  // ahead of UTC, hence 070000Z.
  const std::string text = exportCalendar(termContent(), kNow, stamps);
  const ParsedCalendar calendar(text);
  EXPECT_THAT(calendar.propertyTexts(ICAL_VTIMEZONE_COMPONENT, ICAL_TZID_PROPERTY),
              ElementsAre("Europe/Berlin"));
  EXPECT_NE(text.find("DTSTART;TZID=Europe/Berlin:20250329T180000"), std::string::npos);
  EXPECT_NE(text.find("DUE;TZID=Europe/Berlin:20250401T170000"), std::string::npos);
  // The weekly rule ends at the last lecture's start, in UTC as the standard asks.
  EXPECT_NE(text.find("RRULE:FREQ=WEEKLY;UNTIL=20250407T070000Z"), std::string::npos);
}

TEST(CalendarExportTest, WithoutAKnownZoneTimesAreFloatingLocalTimes) {
  // A zone that is not set and one that no database knows have to give the same result.
  for (const std::optional<std::string>& zone :
       {std::optional<std::string>(), std::optional<std::string>("Mars/Olympus")}) {
    CalendarContent content = termContent();
    content.timeZone = zone;
    EventStamps stamps;
    const std::string text = exportCalendar(content, kNow, stamps);
    // Rules out both the parameter on a time and a zone definition. The line ends in the next two
    // searches matter too: they show that no Z follows the time, which would make it UTC.
    EXPECT_EQ(text.find("TZID"), std::string::npos);
    EXPECT_NE(text.find("DTSTART:20250329T180000\r\n"), std::string::npos);
    EXPECT_NE(text.find("UNTIL=20250407T090000\r\n"), std::string::npos);
  }
}

TEST(CalendarExportTest, RemindersBecomeAlarmsOnlyWhenTheyAreOn) {
  EventStamps stamps;
  const ParsedCalendar on(exportCalendar(termContent(), kNow, stamps));
  // The planned session, at the settings' lead time, and the task, at its own before it is due.
  const auto events = on.byUid(ICAL_VEVENT_COMPONENT);
  icalcomponent* alarm =
      icalcomponent_get_first_component(events.at(uid("session", 11)).component, ICAL_VALARM_COMPONENT);
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(property(alarm, ICAL_TRIGGER_PROPERTY), "-PT10M");
  EXPECT_EQ(icalcomponent_get_first_component(events.at(uid("session", 10)).component, ICAL_VALARM_COMPONENT),
            nullptr);
  icalcomponent* taskAlarm = icalcomponent_get_first_component(
      on.byUid(ICAL_VTODO_COMPONENT).at(uid("task", 41)).component, ICAL_VALARM_COMPONENT);
  ASSERT_NE(taskAlarm, nullptr);
  EXPECT_EQ(property(taskAlarm, ICAL_TRIGGER_PROPERTY), "-PT30M");
  // A trigger counts from the start unless told otherwise, and a task has a due time instead, so
  // its alarm has to name the end.
  EXPECT_NE(ical::textOf(taskAlarm).find("RELATED=END"), std::string::npos);

  CalendarContent off = termContent();
  off.remindersOn = false;
  EXPECT_EQ(exportCalendar(off, kNow, stamps).find("BEGIN:VALARM"), std::string::npos);
}

TEST(CalendarExportTest, TextsFollowTheLanguage) {
  CalendarContent content = termContent();
  content.languageCode = "es";
  EventStamps stamps;
  const ParsedCalendar calendar(exportCalendar(content, kNow, stamps));
  // The matcher checks order as well: the two sessions in list order, then the class, then the
  // exam.
  EXPECT_THAT(calendar.propertyTexts(ICAL_VEVENT_COMPONENT, ICAL_CATEGORIES_PROPERTY),
              ElementsAre("Estudio", "Repaso", "Clase", "Examen"));
  EXPECT_THAT(calendar.propertyTexts(ICAL_VTODO_COMPONENT, ICAL_CATEGORIES_PROPERTY), ElementsAre("Tarea"));
}

// The properties whose lines differ between two forms of one component.
std::set<std::string> changedProperties(const std::string& before, const std::string& after) {
  // Compares the two texts as sets of lines, so a line that only changes its place doesn't count.
  // A line found on one side alone gives its name, cut at the first colon or semicolon:
  // "DTSTART;TZID=Europe/Berlin:..." counts as DTSTART. A changed line is in both differences but
  // enters the set of names once.
  const auto lines = [](const std::string& text) {
    std::set<std::string> set;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) set.insert(line);
    return set;
  };
  const std::set<std::string> a = lines(before), b = lines(after);
  std::set<std::string> names;
  for (const auto* side : {&a, &b})
    for (const std::string& line : *side)
      if (!(side == &a ? b : a).contains(line)) names.insert(line.substr(0, line.find_first_of(":;")));
  return names;
}

TEST(CalendarExportTest, AMovedSessionKeepsItsUidAndOnlyItsTimesAndRevisionChange) {
  testing::TempDir dir;
  const auto stampsFile = dir.path() / EventStamps::kFileName;
  CalendarContent content = termContent();
  EventStamps stamps;
  const std::string first = exportCalendar(content, kNow, stamps);
  // Written after the export, which fills the stamps, and read back below as a later run of the
  // program would.
  stamps.write(stampsFile);

  std::vector<StudySession> sessions = *content.sessions;
  // Moves the review from Monday 18:00 to Tuesday 1 April 19:00. The list is const, so a copy is
  // changed and put in its place.
  sessions[1] = sessions[1].withDate(kMondayAfter + days{1}).withStartMinute(19 * 60);
  content.sessions = listOf(sessions);
  EventStamps reread = EventStamps::read(stampsFile);
  const std::string second = exportCalendar(content, kNow + 1h, reread);

  const ParsedCalendar firstCalendar(first), secondCalendar(second);
  const auto before = firstCalendar.byUid(ICAL_VEVENT_COMPONENT);
  const auto after = secondCalendar.byUid(ICAL_VEVENT_COMPONENT);
  ASSERT_EQ(before.size(), after.size());
  ASSERT_EQ(before.size(), 4u);
  // The second export is an hour later, yet the three untouched events must be the same line for
  // line, their DTSTAMP included: a stamp moves with the record's content, not with the time of
  // export.
  for (const auto& [id, event] : before) {
    ASSERT_TRUE(after.contains(id)) << id;
    const std::set<std::string> changed = changedProperties(event.text, after.at(id).text);
    if (id == uid("session", 11))
      EXPECT_EQ(changed, (std::set<std::string>{"DTSTART", "DTEND", "DTSTAMP", "LAST-MODIFIED", "SEQUENCE"}));
    else
      EXPECT_THAT(changed, IsEmpty()) << id;
  }
  EXPECT_EQ(property(after.at(uid("session", 11)).component, ICAL_SEQUENCE_PROPERTY), "1");
  EXPECT_EQ(property(after.at(uid("session", 11)).component, ICAL_DTSTAMP_PROPERTY), "20250320T120000Z");
  EXPECT_EQ(property(after.at(uid("session", 10)).component, ICAL_SEQUENCE_PROPERTY), "0");
}

TEST(CalendarExportTest, StampsOfRemovedRecordsAreForgotten) {
  CalendarContent content = termContent();
  EventStamps stamps;
  // The first two exports are run for what they do to the stamps, so their texts are dropped.
  exportCalendar(content, kNow, stamps);
  content.sessions = listOf<StudySession>({});
  exportCalendar(content, kNow, stamps);
  content.sessions = termContent().sessions;
  // Back again, it is new to the stamps: a calendar that never saw it gets revision 0.
  const ParsedCalendar calendar(exportCalendar(content, kNow + 2h, stamps));
  EXPECT_EQ(property(calendar.byUid(ICAL_VEVENT_COMPONENT).at(uid("session", 10)).component,
                     ICAL_SEQUENCE_PROPERTY),
            "0");
}

// The stamps file as the earlier writer left it (one compact object, members in UID order) reads,
// and is written back byte for byte.
TEST(CalendarExportTest, StampsKeptEarlierReadAndAreWrittenInTheSameForm) {
  testing::TempDir dir;
  const auto earlier = dir.path() / "earlier.json";
  const auto again = dir.path() / EventStamps::kFileName;
  // The members test the edges of the form: a quote to escape in a key, the largest unsigned
  // 64-bit digest, which neither a signed integer nor a double can hold exactly, a negative time
  // and a key beyond ASCII. They stand in byte order, so writing them sorted gives the same text.
  const std::string stored =
      R"({"a\"b":{"digest":18446744073709551615,"sequence":3,"modifiedAt":1742468400},)"
      R"("session-11-x@orvane-study":{"digest":42,"sequence":0,"modifiedAt":-5},)"
      R"("ü":{"digest":1,"sequence":1,"modifiedAt":0}})";
  std::ofstream(earlier) << stored;
  EventStamps stamps = EventStamps::read(earlier);
  stamps.write(again);
  EXPECT_EQ(readTextFile(again), stored);
  // The key is found without its escape, and the same digest as stored keeps the revision at 3.
  EXPECT_EQ(stamps.stamp("a\"b", 18446744073709551615ull, 0).sequence, 3);
}

TEST(CalendarExportTest, UnreadableStampsStartAfresh) {
  testing::TempDir dir;
  const auto file = dir.path() / EventStamps::kFileName;
  std::ofstream(file) << "{not json";
  // Reading must not throw on broken JSON: losing the revisions is accepted, losing the export is
  // not.
  EventStamps stamps = EventStamps::read(file);
  const ParsedCalendar calendar(exportCalendar(termContent(), kNow, stamps));
  EXPECT_EQ(calendar.byUid(ICAL_VEVENT_COMPONENT).size(), 4u);
}

}  // namespace
}  // namespace orvane
