#include "calendar_files/timetable.h"

#include <fstream>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar_files/calendar_file_error.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::filesystem::path kFixtures = ORVANE_CALENDAR_FIXTURES;

// The parts of a pattern a table of cases compares.
struct Expected {
  std::int64_t weekday, startMinute, durationMinutes;
  std::string summary, location, link;
  std::int64_t occurrences;
  CalendarDay firstDay, lastDay;
};

std::vector<Expected> summarised(const Timetable& timetable) {
  std::vector<Expected> rows;
  for (const ClassPattern& p : timetable.patterns)
    rows.push_back({p.weekday, p.startMinute, p.durationMinutes, p.summary, p.location, p.link, p.occurrences,
                    p.firstDay, p.lastDay});
  return rows;
}

bool operator==(const Expected& a, const Expected& b) {
  return std::tie(a.weekday, a.startMinute, a.durationMinutes, a.summary, a.location, a.link, a.occurrences,
                  a.firstDay, a.lastDay) == std::tie(b.weekday, b.startMinute, b.durationMinutes, b.summary,
                                                     b.location, b.link, b.occurrences, b.firstDay,
                                                     b.lastDay);
}

void PrintTo(const Expected& e, std::ostream* out) {
  *out << e.weekday << ' ' << e.startMinute << '+' << e.durationMinutes << " \"" << e.summary << "\" \""
       << e.location << "\" \"" << e.link << "\" x" << e.occurrences << ' ' << toDateText(e.firstDay) << ".."
       << toDateText(e.lastDay);
}

constexpr CalendarDay day(int m, int d) {
  return local_days{2025y / m / d};
}

struct FixtureCase {
  const char* file;
  std::vector<Expected> patterns;
};

class TimetableFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

// The tests' zone is that of Madrid (a change to summer time on 30 March 2025).
INSTANTIATE_TEST_SUITE_P(
    Fixtures, TimetableFixtureTest,
    ::testing::Values(
        // A weekly rule over the change to summer time, with one week left out and an end; a second
        // rule with a count, a length instead of an end, and one occurrence moved to another day.
        FixtureCase{
            "weekly_series.ics",
            {{1, 9 * 60 + 15, 90, "Química Orgánica - Teoría", "Aula 3", "", 5, day(3, 3), day(4, 7)},
             {3, 16 * 60, 120, "Lab session", "", "https://meet.example.org/lab", 3, day(3, 5), day(3, 26)},
             {4, 10 * 60, 120, "Lab session", "", "https://meet.example.org/lab", 1, day(3, 13),
              day(3, 13)}}},
        // One event a week in UTC: the hour in local time moves with summer time; a place that is an
        // address becomes the link.
        FixtureCase{"single_events.ics",
                    {{2, 11 * 60, 60, "Linear Algebra", "", "https://video.example.org/algebra", 3, day(3, 4),
                      day(4, 1)}}},
        // A zone the file defines under a name of its own: New York changes to summer time three weeks
        // before Madrid, so the first week falls an hour later here. An unknown zone is read as UTC.
        FixtureCase{"other_zone.ics",
                    {{2, 13 * 60, 90, "History Seminar", "", "", 3, day(3, 11), day(3, 25)},
                     {2, 14 * 60, 90, "History Seminar", "", "", 1, day(3, 4), day(3, 4)},
                     {3, 10 * 60, 60, "History Tutorial", "", "", 1, day(3, 5), day(3, 5)}}},
        // CRLF line ends and folded lines, unfolded and unescaped.
        FixtureCase{
            "folded_crlf.ics",
            {{4, 14 * 60, 90, "Introduction to the Theory of Computation and Formal Languages, Part One",
              "Building C, lecture hall 2; enter by the north door", "", 3, day(3, 6), day(3, 20)}}}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.file;
      return name.substr(0, name.find('.'));
    });

TEST_P(TimetableFixtureTest, FoldsTheEventsIntoWeeklyPatterns) {
  const Timetable timetable = readTimetable(kFixtures / GetParam().file, "exam");
  EXPECT_EQ(summarised(timetable), GetParam().patterns);
}

TEST(TimetableTest, WhatIsNotAClassIsListedApartWithItsReason) {
  const Timetable timetable = readTimetable(kFixtures / "single_events.ics", "exam");
  std::vector<std::pair<std::string, SkipReason>> skipped;
  for (const SkippedEvent& event : timetable.notImported) skipped.emplace_back(event.summary, event.reason);
  EXPECT_THAT(skipped, ElementsAre(std::pair{"Semester start", SkipReason::allDay},
                                   std::pair{"Field trip", SkipReason::longerThanADay},
                                   std::pair{"Night seminar", SkipReason::crossesMidnight}));
  // The exam word of the interface's language, whatever its case.
  ASSERT_EQ(timetable.exams.size(), 1u);
  EXPECT_EQ(timetable.exams[0].summary, "Linear Algebra EXAM");
  EXPECT_EQ(timetable.exams[0].day, day(6, 16));
  EXPECT_THAT(readTimetable(kFixtures / "single_events.ics", "examen").exams, IsEmpty());
}

TEST(TimetableTest, AnUnknownZoneIsNamedForAWarning) {
  EXPECT_THAT(readTimetable(kFixtures / "other_zone.ics", "exam").unknownZones, ElementsAre("Nowhere/Else"));
  EXPECT_THAT(readTimetable(kFixtures / "weekly_series.ics", "exam").unknownZones, IsEmpty());
}

std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

struct BadInput {
  const char* name;
  std::string text;
  CalendarFileProblem problem;
  std::optional<std::int64_t> line;
};

TEST(TimetableTest, BadInputIsRefusedNamingTheFileAndTheLine) {
  const std::string event =
      "BEGIN:VEVENT\nUID:x\nDTSTART:20250306T140000\nDTEND:20250306T150000\nEND:VEVENT\n";
  const std::vector<BadInput> cases = {
      {"empty", "", CalendarFileProblem::empty, std::nullopt},
      {"blank", " \r\n\n", CalendarFileProblem::empty, std::nullopt},
      {"json", R"({"app": "quessa", "version": 4})", CalendarFileProblem::notICalendar, std::nullopt},
      {"an event alone", event, CalendarFileProblem::notICalendar, std::nullopt},
      // Every line indented reads as one folded line.
      {"indented", " BEGIN:VCALENDAR\n VERSION:2.0\n END:VCALENDAR\n", CalendarFileProblem::notICalendar,
       std::nullopt},
      {"indented begin alone", " BEGIN:VCALENDAR\n", CalendarFileProblem::notICalendar, std::nullopt},
      // Nested as deeply as this, libical's recursion overflowed the stack.
      {"nested too deeply",
       "BEGIN:VCALENDAR\n" + repeated("BEGIN:VEVENT\n", 300'000) + repeated("END:VEVENT\n", 300'000) +
           "END:VCALENDAR\n",
       CalendarFileProblem::damaged, 9},
      {"cut short", "BEGIN:VCALENDAR\nVERSION:2.0\n" + event, CalendarFileProblem::damaged, 7},
      {"only a task", "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VTODO\nUID:t\nEND:VTODO\nEND:VCALENDAR\n",
       CalendarFileProblem::noEvents, std::nullopt},
  };
  for (const BadInput& input : cases) {
    SCOPED_TRACE(input.name);
    try {
      readTimetableText(input.text, "plan.ics", "exam");
      ADD_FAILURE() << "read without an error";
    } catch (const CalendarFileError& error) {
      EXPECT_EQ(error.problem(), input.problem);
      EXPECT_EQ(error.line(), input.line);
      EXPECT_THAT(error.what(), ::testing::StartsWith("plan.ics "));
    }
  }
}

TEST(TimetableTest, ADamagedFileSaysWhereTheParserStopped) {
  try {
    readTimetable(kFixtures / "damaged.ics", "exam");
    FAIL() << "read without an error";
  } catch (const CalendarFileError& error) {
    EXPECT_EQ(error.problem(), CalendarFileProblem::damaged);
    EXPECT_EQ(describeCalendarFileError(error, Catalogue("en")),
              "damaged.ics is damaged and could not be read (line 9).");
    EXPECT_EQ(describeCalendarFileError(error, Catalogue("es")),
              "damaged.ics está dañado y no se pudo leer (línea 9).");
  }
}

TEST(TimetableTest, AFileTooLargeForATimetableIsRefusedBeforeItIsRead) {
  testing::TempDir dir;
  const auto file = dir.path() / "huge.ics";
  std::ofstream(file) << "BEGIN:VCALENDAR\n";
  std::filesystem::resize_file(file, 50'000'000);
  try {
    readTimetable(file, "exam");
    FAIL() << "read without an error";
  } catch (const CalendarFileError& error) {
    EXPECT_EQ(error.problem(), CalendarFileProblem::tooLarge);
    EXPECT_EQ(describeCalendarFileError(error, Catalogue("en")),
              "huge.ics is larger than 10 MB, too large for a timetable.");
  }
  EXPECT_THROW(readTimetable(dir.path() / "missing.ics", "exam"), CalendarFileError);
}

// Reading any of these would never end or would fill the memory; opening the FIFO would wait for a writer.
TEST(TimetableTest, ADeviceAFifoOrAFolderIsRefusedAtOnce) {
  testing::TempDir dir;
  const auto fifo = dir.path() / "pipe.ics";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), fifo, dir.path()}) {
    SCOPED_TRACE(file.string());
    try {
      readTimetable(file, "exam");
      ADD_FAILURE() << "read without an error";
    } catch (const CalendarFileError& error) {
      EXPECT_EQ(error.problem(), CalendarFileProblem::notARegularFile);
    }
  }
  try {
    readTimetable("/dev/zero", "exam");
  } catch (const CalendarFileError& error) {
    EXPECT_EQ(describeCalendarFileError(error, Catalogue("en")), "zero is not a regular file, so it was not read.");
    EXPECT_EQ(describeCalendarFileError(error, Catalogue("es")),
              "zero no es un archivo normal, así que no se ha leído.");
  }
}

}  // namespace
}  // namespace orvane
