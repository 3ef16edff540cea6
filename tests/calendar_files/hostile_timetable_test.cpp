// Files made to crash, hang or swell the timetable reader: each is refused or read within bounds,
// with what it leaves out said why.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "calendar_files/calendar_file_error.h"
#include "calendar_files/timetable.h"
#include "models/text.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Wraks components into a whole calendar. The body has to end in a line break, or END:VCALENDAR
// would run on in its last line.
std::string calendar(std::string_view body) {
  return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\n" + std::string(body) + "END:VCALENDAR\n";
}

// The UID serves as the title too, so an expected outcome can name an event by it. The given lines
// must each end in a line break, the last one included.
std::string event(std::string_view uid, std::string_view lines) {
  return "BEGIN:VEVENT\nUID:" + std::string(uid) + "\nSUMMARY:" + std::string(uid) + "\n" +
         std::string(lines) + "END:VEVENT\n";
}

// A sound event, Mondays 10:00 to 11:30 three times. Put beside a hostile one, it shows that a
// refused event doesn't take the rest of the file with it.
const std::string kClass =
    event("Algebra", "DTSTART:20250303T100000\nDTEND:20250303T113000\nRRULE:FREQ=WEEKLY;COUNT=3\n");

Timetable read(std::string_view body) {
  return readTimetableText(calendar(body), "plan.ics", "exam");
}

// A zone whose two halves both repeat by the given rule, 30 seconds apart, and a seminar that uses
// it. The argument goes in after FREQ= as it stands, so it may carry further parts such as
// ";BYHOUR=...". As the rules start in 1970, a change every minute would mean about 29 million
// changes for each half before the seminar's date in 2025.
std::string zoneChangingEvery(std::string_view frequency) {
  return "BEGIN:VTIMEZONE\nTZID:Fast\nBEGIN:STANDARD\nDTSTART:19700101T000000\nRRULE:FREQ=" +
         std::string(frequency) +
         "\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0000\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700101T000030\n"
         "RRULE:FREQ=" +
         std::string(frequency) + "\nTZOFFSETFROM:+0000\nTZOFFSETTO:+0100\nEND:DAYLIGHT\nEND:VTIMEZONE\n" +
         event("Seminar",
               "DTSTART;TZID=Fast:20250304T120000\nDTEND;TZID=Fast:20250304T130000\n"
               "RRULE:FREQ=WEEKLY;COUNT=3\n");
}

// Two dates a day, each on a line of its own.
std::string manyDates(int days) {
  // The dates begin on the day after the event's own start, so none repeats it: 400 days give 800
  // dates and, with the start, 801 occurrences. The fill character stays set on the stream, but
  // the width has to be set again before each number.
  std::ostringstream dates;
  dates << "DTSTART:20250303T100000\nDTEND:20250303T110000\n";
  const std::chrono::sys_days first = std::chrono::year{2025} / 3 / 4;
  for (int i = 0; i < days; ++i) {
    const std::chrono::year_month_day day{first + std::chrono::days{i}};
    for (const char* time : {"T100000", "T140000"})
      dates << "RDATE:" << std::setfill('0') << static_cast<int>(day.year()) << std::setw(2)
            << static_cast<unsigned>(day.month()) << std::setw(2) << static_cast<unsigned>(day.day()) << time
            << '\n';
  }
  return event("Dates", dates.str());
}

// The parts of a timetable that the cases compare, in the order the reader gives them. An event
// that yields several patterns has its title here once for each.
struct Outcome {
  std::vector<std::string> classes;  // the patterns' titles
  std::vector<std::pair<std::string, SkipReason>> skipped;
  std::vector<std::string> unknownZones;
};

Outcome outcomeOf(const Timetable& timetable) {
  Outcome outcome;
  for (const ClassPattern& p : timetable.patterns) outcome.classes.push_back(p.summary);
  for (const SkippedEvent& e : timetable.notImported) outcome.skipped.emplace_back(e.summary, e.reason);
  outcome.unknownZones = timetable.unknownZones;
  return outcome;
}

struct HostileCase {
  const char* name;
  std::string text;
  Outcome expected;
};

TEST(HostileTimetableTest, EachFileIsReadWithinBoundsAndWhatItLeavesOutIsSaidWhy) {
  // Some of the numbers behind the cases: the daily drill falls 3 x 3 x 2 = 18 times a day, the
  // weekly one 7 x 2 x 2 = 28 times a week. The yearly zone rule with hours and minutes gives 13 x
  // 6 = 78 changes a year for each half. An end that is absent, equal to the start, before it,
  // less than a minute after it or in the year 9999 counts as no end, whereas a start in a far
  // year is a date out of range.
  const std::vector<HostileCase> cases = {
      {"byte-order mark", "\xEF\xBB\xBF" + calendar(kClass), {{"Algebra"}, {}, {}}},
      // The zone is left out and its times read as UTC, with the warning that says so.
      {"zone changing every minute", calendar(zoneChangingEvery("MINUTELY")), {{"Seminar"}, {}, {"Fast"}}},
      {"zone changing every second", calendar(zoneChangingEvery("SECONDLY")), {{"Seminar"}, {}, {"Fast"}}},
      {"zone changing every hour", calendar(zoneChangingEvery("HOURLY")), {{"Seminar"}, {}, {"Fast"}}},
      {"zone changing at every minute of a year",
       calendar(zoneChangingEvery("YEARLY;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12;BYMINUTE=0,1,2,3,4,5")),
       {{"Seminar"}, {}, {"Fast"}}},
      // libical would search for its next change up to the year 2582.
      {"zone rule that never falls",
       calendar(zoneChangingEvery("YEARLY;BYMONTH=2;BYMONTHDAY=30")),
       {{"Seminar"}, {}, {"Fast"}}},
      {"daily at many hours, minutes and seconds",
       calendar(kClass + event("Drill",
                               "DTSTART:20250303T080000\nDTEND:20250303T080100\n"
                               "RRULE:FREQ=DAILY;BYHOUR=8,9,10;BYMINUTE=0,20,40;BYSECOND=0,30\n")),
       {{"Algebra"}, {{"Drill", SkipReason::tooFrequent}}, {}}},
      {"every day of the week at many minutes",
       calendar(event("Drill",
                      "DTSTART:20250303T080000\nDTEND:20250303T080100\n"
                      "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA,SU;BYHOUR=8,9;BYMINUTE=0,30\n")),
       {{}, {{"Drill", SkipReason::tooFrequent}}, {}}},
      {"no usable end",
       calendar(kClass + event("No end", "DTSTART:20250304T130000\n") +
                event("Same end", "DTSTART:20250304T130000\nDTEND:20250304T130000\n") +
                event("End before start", "DTSTART:20250304T130000\nDTEND:20250304T120000\n") +
                event("Seconds long", "DTSTART:20250304T130000\nDURATION:PT30S\n")),
       {{"Algebra"},
        {{"No end", SkipReason::noEnd},
         {"Same end", SkipReason::noEnd},
         {"End before start", SkipReason::noEnd},
         {"Seconds long", SkipReason::noEnd}},
        {}}},
      {"years beyond any term",
       calendar(kClass + event("Far", "DTSTART:83575810T090000\nDTEND:83575810T100000\n") +
                event("Farther end", "DTSTART:20250304T090000\nDTEND:99991231T100000\n")),
       {{"Algebra"}, {{"Far", SkipReason::dateOutOfRange}, {"Farther end", SkipReason::noEnd}}, {}}},
      {"a duration of millions of weeks",
       calendar(event("Long", "DTSTART:20250304T090000\nDURATION:P99999999W\n")),
       {{}, {{"Long", SkipReason::longerThanADay}}, {}}},
      {"more dates than a term holds",
       calendar(manyDates(400)),
       {{}, {{"Dates", SkipReason::tooManyOccurrences}}, {}}},
  };
  for (const HostileCase& input : cases) {
    SCOPED_TRACE(input.name);
    // Calls the reader itself and not read(), which would wrap the text a second time; the case
    // with the byte-order mark needs its bytes before BEGIN:VCALENDAR.
    const Outcome outcome = outcomeOf(readTimetableText(input.text, "plan.ics", "exam"));
    EXPECT_EQ(outcome.classes, input.expected.classes);
    EXPECT_EQ(outcome.skipped, input.expected.skipped);
    EXPECT_EQ(outcome.unknownZones, input.expected.unknownZones);
  }
}

TEST(HostileTimetableTest, ASeriesWithoutAnEndIsFollowedTwoYears) {
  const Timetable timetable = read(event("Daily",
                                         "DTSTART:20250303T100000\nDTEND:20250303T110000\n"
                                         "RRULE:FREQ=DAILY;COUNT=1000000\n"));
  // A pattern has one weekday, so a daily series is spread over several and their counts are added
  // up. The count of a million is cut off 2 x 366 = 732 days after the start, and with both ends
  // included that makes 733.
  std::int64_t occurrences = 0;
  for (const ClassPattern& p : timetable.patterns) occurrences += p.occurrences;
  EXPECT_EQ(occurrences, 2 * 366 + 1);
}

// Once the file has given as many occurrences as a hundred thousand, the events after are left out.
TEST(HostileTimetableTest, AFileGivesNoMoreOccurrencesThanTheReaderHolds) {
  // Each series gives 733 occurrences, as above. The first 136 make 99,688; one more would make
  // 100,421 and pass a hundred thousand. Counted from zero, the first one left out is therefore
  // "Daily 136", and four are left out in all.
  std::string body;
  for (int i = 0; i < 140; ++i)
    body += event("Daily " + std::to_string(i),
                  "DTSTART:20250303T100000\nDTEND:20250303T110000\nRRULE:FREQ=DAILY\n");
  const Timetable timetable = read(body);
  // Has to stop the test here, since front() of an empty vector is undefined.
  ASSERT_FALSE(timetable.notImported.empty());
  EXPECT_EQ(timetable.notImported.front().summary, "Daily 136");
  EXPECT_EQ(timetable.notImported.front().reason, SkipReason::tooManyOccurrences);
  EXPECT_EQ(timetable.notImported.size(), 140u - 136u);
}

// Titles, places and links are stored as text whatever bytes the file holds.
TEST(HostileTimetableTest, BytesThatAreNoTextAreStoredAsTheReplacementCharacter) {
  // The title ends in the first two bytes of a three-byte character, and each of them becomes a
  // replacement character of its own. The literal with \xFF is split because a hex escape takes
  // every hex digit that follows, so the 2 would become part of it.
  const Timetable timetable = read(event("Algebra \xE2\x80",
                                         "LOCATION:Room \xFF"
                                         "2\nDTSTART:20250303T100000\nDTEND:20250303T113000\n"));
  ASSERT_EQ(timetable.patterns.size(), 1u);
  EXPECT_EQ(timetable.patterns[0].summary, "Algebra \xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(timetable.patterns[0].location,
            "Room \xEF\xBF\xBD"
            "2");
}

// The inputs the fuzzer found faults with, kept so that none comes back.
TEST(HostileTimetableTest, EveryInputTheFuzzerFoundAFaultWithIsRefusedOrReadSoundly) {
  const std::filesystem::path finds = ORVANE_CALENDAR_FIXTURES "/fuzz_finds";
  for (const auto& entry : std::filesystem::directory_iterator(finds)) {
    SCOPED_TRACE(entry.path().filename().string());
    // Read as binary so that the reader gets the exact bytes of the find, line ends included.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // A refusal by CalendarFileError is as good as a sound reading. Another exception leaves the
    // loop and fails the test.
    try {
      const Timetable timetable = readTimetableText(text, "plan.ics", "exam");
      for (const ClassPattern& p : timetable.patterns) {
        EXPECT_TRUE(p.weekday >= 1 && p.weekday <= 7);
        // A class has some length and ends by midnight at the latest: a start at minute 1410 may
        // last 30 minutes, not 31.
        EXPECT_TRUE(p.durationMinutes > 0 && p.startMinute >= 0 &&
                    p.startMinute + p.durationMinutes <= 24 * 60);
        EXPECT_TRUE(isValidUtf8(p.summary) && isValidUtf8(p.location) && isValidUtf8(p.link));
      }
    } catch (const CalendarFileError&) {
    }
  }
}

}  // namespace
}  // namespace orvane
