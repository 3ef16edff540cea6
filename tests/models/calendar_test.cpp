/*
 * Checks the calendar functions that turn dates and wall times into text, instants and weekdays,
 * and back. The central distinction is between a wall time, which has no zone, and an instant,
 * reached through the local zone's offset. Expected values with an offset therefore hold only when
 * the tests run in Central European time. Text without an offset must be read as written, and
 * malformed text must throw.
 */
#include "models/calendar.h"

#include <gtest/gtest.h>

#include "models/errors.h"

namespace orvane {
namespace {

using namespace std::chrono;

LocalDateTime at(year_month_day date, int h = 0, int m = 0, int s = 0, int micros = 0) {
  return LocalDateTime{local_days{date}} + hours{h} + minutes{m} + seconds{s} + microseconds{micros};
}

TEST(Calendar, DateOnlyDropsTheTimeOfDay) {
  EXPECT_EQ(dateOnly(at(2025y / 3 / 7, 17, 45)), local_days{2025y / 3 / 7});
  EXPECT_EQ(dateOnly(at(2025y / 3 / 7, 23, 59, 59, 999999)), local_days{2025y / 3 / 7});
}

TEST(Calendar, DaysBetweenCountsCalendarDays) {
  // Only the dates count: 22 hours within one day give 0, while the one minute over midnight below
  // gives 1.
  EXPECT_EQ(daysBetween(at(2025y / 3 / 1, 23), at(2025y / 3 / 1, 1)), 0);
  EXPECT_EQ(daysBetween(at(2025y / 3 / 1, 23, 59), at(2025y / 3 / 2)), 1);
  EXPECT_EQ(daysBetween(at(2025y / 3 / 1), at(2025y / 4 / 1)), 31);  // across the spring change
  EXPECT_EQ(daysBetween(at(2025y / 4 / 1), at(2025y / 3 / 1)), -31);
}

TEST(Calendar, WeekdaysRunFromMondayToSunday) {
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const CalendarDay day = referenceDayForWeekday(weekday);
    // The reference week starts on 1 January 2024, a Monday, so weekday 7 is 7 January.
    EXPECT_EQ(day, local_days{2024y / 1 / 1} + days{weekday - 1});
    EXPECT_EQ(weekdayOf(day), weekday);
  }
}

TEST(Calendar, WritesTheStoredForm) {
  // The fraction has three digits when the time is in whole milliseconds and six otherwise. A year
  // above 9999 gets a sign and six digits.
  EXPECT_EQ(toDateText(local_days{2025y / 3 / 7}), "2025-03-07T00:00:00.000");
  EXPECT_EQ(toDateText(at(2025y / 12 / 31, 23, 5, 9, 120000)), "2025-12-31T23:05:09.120");
  EXPECT_EQ(toDateText(at(2025y / 1 / 2, 3, 4, 5, 6)), "2025-01-02T03:04:05.000006");
  EXPECT_EQ(toDateText(at(2025y / 1 / 2, 3, 4, 5, 123456)), "2025-01-02T03:04:05.123456");
  EXPECT_EQ(toDateText(local_days{12025y / 1 / 2}), "+012025-01-02T00:00:00.000");
}

struct TimestampCase {
  const char* text;
  LocalDateTime expected;
};

TEST(Calendar, ReadsTheStoredFormAndIsoVariants) {
  // With an offset, 10:00+05:30 is 04:30 UTC and so 05:30 local time. 23:30-0200 is 01:30 UTC on
  // the next day, which makes it 02:30 on 8 March.
  const TimestampCase cases[] = {
      {"2025-03-07T00:00:00.000", at(2025y / 3 / 7)},
      {"2025-03-07T10:20:30.000123", at(2025y / 3 / 7, 10, 20, 30, 123)},
      {"2025-03-07", at(2025y / 3 / 7)},
      {"2025-03-07T10:20", at(2025y / 3 / 7, 10, 20)},
      {"2025-03-07T10:20:30", at(2025y / 3 / 7, 10, 20, 30)},
      {"2025-03-07 10:20:30.5", at(2025y / 3 / 7, 10, 20, 30, 500000)},
      {"+012025-01-02T00:00:00.000", at(12025y / 1 / 2)},
      // Offsets name an instant, read back in local time (the tests run in Central European time).
      {"2025-03-07T10:00:00Z", at(2025y / 3 / 7, 11)},
      {"2025-07-07T10:00:00.250Z", at(2025y / 7 / 7, 12, 0, 0, 250000)},
      {"2025-03-07T10:00:00+05:30", at(2025y / 3 / 7, 5, 30)},
      {"2025-03-07T23:30:00-0200", at(2025y / 3 / 8, 2, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseTimestamp(c.text), c.expected);
  }
}

TEST(Calendar, RoundTripsEveryWrittenForm) {
  // 02:30 on 30 March 2025 does not exist on the local clock, yet it must come back unchanged:
  // text without an offset must not pass through the zone.
  for (const auto time :
       {at(2025y / 3 / 30, 2, 30), at(2024y / 2 / 29, 23, 59, 59, 999999), at(1999y / 1 / 1)})
    EXPECT_EQ(parseTimestamp(toDateText(time)), time);
}

TEST(Calendar, OffsetsWorkFarFromToday) {
  // Years the system clock's nanoseconds cannot reach.
  EXPECT_EQ(parseTimestamp("5200-01-15T02:30:00+01:00"), at(5200y / 1 / 15, 2, 30));
  EXPECT_EQ(parseTimestamp("1500-01-01T12:00:00Z"), at(1500y / 1 / 1, 13));
}

// The tests run in Central European time: UTC+1, and UTC+2 from the last Sunday of March at 02:00
// until the last Sunday of October at 03:00.
TEST(Calendar, InstantOfAWallTimeUsesTheOffsetInForceThen) {
  struct Case {
    LocalDateTime wall;
    sys_seconds utc;
  };
  const auto utc = [](year_month_day date, int h, int m) { return sys_days{date} + hours{h} + minutes{m}; };
  // The skipped 02:30 is taken with the offset before the change, UTC+1, giving 01:30 UTC. The
  // repeated 02:30 in October is taken with the summer offset, UTC+2, giving 00:30 UTC.
  for (const Case c : {
           Case{at(2025y / 3 / 29, 9), utc(2025y / 3 / 29, 8, 0)},
           Case{at(2025y / 3 / 30, 9), utc(2025y / 3 / 30, 7, 0)},
           Case{at(2025y / 3 / 30, 1, 59), utc(2025y / 3 / 30, 0, 59)},
           Case{at(2025y / 3 / 30, 2, 30), utc(2025y / 3 / 30, 1, 30)},  // skipped: read as 03:30
           Case{at(2025y / 3 / 30, 3, 0), utc(2025y / 3 / 30, 1, 0)},
           Case{at(2025y / 10 / 26, 1, 59), utc(2025y / 10 / 25, 23, 59)},
           Case{at(2025y / 10 / 26, 2, 30), utc(2025y / 10 / 26, 0, 30)},  // shown twice: the first
           Case{at(2025y / 10 / 26, 3, 0), utc(2025y / 10 / 26, 2, 0)},
           Case{at(2025y / 10 / 26, 9, 30), utc(2025y / 10 / 26, 8, 30)},
       }) {
    EXPECT_EQ(instantOf(c.wall), c.utc) << toDateText(c.wall);
  }
  // Seconds and microseconds pass through untouched; only the two summer hours are taken off.
  EXPECT_EQ(instantOf(at(2025y / 7 / 1, 23, 59, 30, 250)),
            Instant{sys_days{2025y / 7 / 1} + hours{21} + minutes{59} + seconds{30} + microseconds{250}});
}

// The skipped hour is left out because it cannot round trip: 02:30 on 30 March would come back as
// 03:30.
TEST(Calendar, InstantAndWallTimeRoundTripOutsideTheChanges) {
  for (const auto time : {at(2025y / 3 / 30, 1, 30), at(2025y / 3 / 30, 3, 30), at(2025y / 10 / 26, 1, 30),
                          at(2025y / 10 / 26, 3, 30), at(2024y / 2 / 29, 12)})
    EXPECT_EQ(localTimeOf(instantOf(time)), time) << toDateText(time);
}

TEST(Calendar, ACalendarDayKeepsTheDateAsWritten) {
  // parseTimestamp would move this time to 8 March in local time; here the offset must not shift
  // the day.
  EXPECT_EQ(parseCalendarDay("2025-03-07T23:30:00-02:00"), local_days{2025y / 3 / 7});
  EXPECT_EQ(parseCalendarDay("2025-03-07T17:45:00.000"), local_days{2025y / 3 / 7});
}

TEST(Calendar, RejectsMalformedAndImpossibleDates) {
  for (const char* text : {"", "2025-13-45", "2025-02-30", "2025-02-29", "2025-3-7", "25-03-07",
                           "2025-03-07T", "2025-03-07T24:00:00", "2025-03-07T10:60", "2025-03-07T10:00:61",
                           "2025-03-07T10:00:00.", "2025-03-07T10:00:00.1234567", "2025-03-07T10:00:00+25:00",
                           "2025-03-07x", "tomorrow", "2025-03-07T10:00:00 Z Z", "2025-03-07T10"}) {
    SCOPED_TRACE(text);
    try {
      parseTimestamp(text);
      // Without this, text that is wrongly accepted would pass unnoticed, as the message is
      // compared only in the handler.
      ADD_FAILURE() << "accepted";
    } catch (const FormatException& error) {
      EXPECT_EQ(std::string(error.what()), std::string("FormatException: Invalid date format: ") + text);
    }
    EXPECT_THROW(parseCalendarDay(text), FormatException);
  }
}

}  // namespace
}  // namespace orvane
