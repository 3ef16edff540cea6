/*
 * Converts between wall times, instants and stored date text, and does the arithmetic on calendar
 * days. Text passes through DateTextReader into a ParsedDate, from which the two parse functions
 * take what they need. The system's zone rules enter only through localtime_r, in localTimeOf and
 * instantOf, while the day helpers work on wall time alone and build on dateOnly.
 */
#include "models/calendar.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "models/errors.h"

namespace orvane {
namespace {

using namespace std::chrono;

struct ParsedDate {
  year_month_day date;
  microseconds timeOfDay{0};
  std::optional<minutes> offset;  // east of UTC; present for "Z" and "±HH:MM"
};

// Reads a text once from left to right: each part consumes its characters by moving pos_ forward,
// and a mismatch throws with the full text in the message. A reader therefore serves for a single
// call of read.
class DateTextReader {
 public:
  explicit DateTextReader(std::string_view text) : text_(text) {}

  ParsedDate read() {
    ParsedDate result{readDate(), microseconds{0}, std::nullopt};
    // A date alone is complete and means midnight with no offset.
    if (atEnd()) return result;
    if (!accept('T') && !accept(' ')) fail();
    result.timeOfDay = readTime();
    if (!atEnd()) result.offset = readOffset();
    // Anything left after the offset makes the whole text invalid.
    if (!atEnd()) fail();
    return result;
  }

 private:
  year_month_day readDate() {
    int y = 0;
    // A signed year has six digits, the form toDateText writes for years outside 0 to 9999.
    if (peek() == '+' || peek() == '-') {
      const bool negative = text_[pos_++] == '-';
      y = readDigits(6);
      if (negative) y = -y;
    } else {
      y = readDigits(4);
    }
    expect('-');
    const int m = readDigits(2);
    expect('-');
    const int d = readDigits(2);
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Refuses dates the calendar lacks, such as month 13 or 29 February 2023.
    if (!date.ok()) fail();
    return date;
  }

  microseconds readTime() {
    const int h = readDigits(2);
    expect(':');
    const int m = readDigits(2);
    int s = 0;
    std::int64_t micros = 0;
    // Seconds may be missing, so "09:30" is a full time.
    if (accept(':')) {
      s = readDigits(2);
      if (accept('.') || accept(',')) micros = readFraction();
    }
    if (h > 23 || m > 59 || s > 59) fail();
    return hours{h} + minutes{m} + seconds{s} + microseconds{micros};
  }

  std::int64_t readFraction() {
    std::int64_t micros = 0;
    int digits = 0;
    while (digits < 6 && isDigit(peek())) {
      micros = micros * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    // At least one digit is needed, and a seventh is refused rather than rounded.
    if (digits == 0 || isDigit(peek())) fail();
    // Scales to microseconds: ".5" reads as 5 with one digit, and five more steps make it 500000.
    for (; digits < 6; ++digits) micros *= 10;
    return micros;
  }

  minutes readOffset() {
    accept(' ');
    if (accept('Z') || accept('z')) return minutes{0};
    const char sign = peek();
    if (sign != '+' && sign != '-') fail();
    ++pos_;
    const int h = readDigits(2);
    int m = 0;
    if (!atEnd()) {
      // The colon is optional and so are the minutes: "+05:30", "+0530" and "+05" all read.
      accept(':');
      m = readDigits(2);
    }
    if (h > 23 || m > 59) fail();
    const minutes offset{h * 60 + m};
    // The sign covers hours and minutes together: "-03:30" is -210 minutes.
    return sign == '-' ? -offset : offset;
  }

  int readDigits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (!isDigit(peek())) fail();
      value = value * 10 + (text_[pos_++] - '0');
    }
    return value;
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  bool atEnd() const { return pos_ == text_.size(); }
  // The null character at the end matches no digit or separator, so callers can look ahead without
  // checking the length.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  bool accept(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  void expect(char c) {
    if (!accept(c)) fail();
  }
  [[noreturn]] void fail() const { throw FormatException("Invalid date format: " + std::string(text_)); }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

LocalDateTime localTimeOf(Instant instant) {
  const auto wholeSeconds = floor<seconds>(instant);
  // Straight from seconds: going through the clock's nanoseconds would overflow beyond the year 2262.
  const auto t = static_cast<std::time_t>(wholeSeconds.time_since_epoch().count());
  std::tm tm{};
  // Without zone rules for such an instant, its wall time in UTC is the best there is.
  if (!localtime_r(&t, &tm)) return LocalDateTime{instant.time_since_epoch()};
  // tm counts years from 1900 and months from 0.
  const local_days day{year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
  return LocalDateTime{day} + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec} +
         (instant - wholeSeconds);
}

Instant instantOf(LocalDateTime wallTime) {
  // Offsets change at most once within a day on either side: one of the offsets in force a day before
  // and a day after is the right one, and a wall time that only the later offset gives back lies in a
  // change that repeated an hour.
  const Instant asIfUtc{wallTime.time_since_epoch()};
  const auto offsetAt = [](Instant instant) {
    const auto t = static_cast<std::time_t>(floor<seconds>(instant).time_since_epoch().count());
    std::tm tm{};
    return localtime_r(&t, &tm) ? seconds{tm.tm_gmtoff} : seconds{0};
  };
  // An offset east of UTC is subtracted to get back to UTC. With one hour in force, 12:00 on the
  // wall is 11:00 UTC.
  const Instant before = asIfUtc - offsetAt(asIfUtc - days{1});
  const Instant after = asIfUtc - offsetAt(asIfUtc + days{1});
  const bool beforeFits = localTimeOf(before) == wallTime;
  const bool afterFits = localTimeOf(after) == wallTime;
  // When clocks go back from +2 to +1 hours, 02:30 can be both 00:30 and 01:30 UTC; the earlier is
  // chosen.
  if (beforeFits && afterFits) return std::min(before, after);
  if (afterFits) return after;
  // When clocks skip from 02:00 to 03:00, 02:30 does not exist. The old offset of +1 gives 01:30
  // UTC, which shows as 03:30.
  return before;  // fits, or falls in the skipped hour
}

CalendarDay dateOnly(LocalDateTime time) {
  return floor<days>(time);
}

std::int64_t daysBetween(LocalDateTime from, LocalDateTime to) {
  // Counts the midnights between the two, not full 24-hour spans: 23:59 to 00:01 is 1. The result
  // is negative when `to` lies on an earlier day.
  return (dateOnly(to) - dateOnly(from)).count();
}

std::int64_t minuteOfDay(LocalDateTime time) {
  return floor<minutes>(time - dateOnly(time)).count();
}

int weekdayOf(LocalDateTime time) {
  // The ISO numbering runs from Monday as 1 to Sunday as 7, the range Availability indexes by.
  return static_cast<int>(weekday{dateOnly(time)}.iso_encoding());
}

CalendarDay mondayOf(LocalDateTime time) {
  // Monday goes back 0 days and Sunday 6, so the week starts on Monday.
  return dateOnly(time) - days{weekdayOf(time) - 1};
}

CalendarDay referenceDayForWeekday(int weekday) {
  // 1 January 2024 was a Monday, so weekday 3 gives 3 January.
  return local_days{2024y / January / 1} + days{weekday - 1};
}

std::string toDateText(LocalDateTime time) {
  const CalendarDay day = dateOnly(time);
  const year_month_day date{day};
  const hh_mm_ss<microseconds> clock{time - day};
  const int y = static_cast<int>(date.year());
  const auto micros = clock.subseconds().count();
  char buffer[48];
  // The width of 7 counts the sign: 12024 becomes "+012024", which readDate takes back.
  const char* yearFormat = (y >= 0 && y <= 9999) ? "%04d" : "%+07d";
  int n = std::snprintf(buffer, sizeof buffer, yearFormat, y);
  n += std::snprintf(buffer + n, sizeof buffer - n, "-%02u-%02uT%02d:%02d:%02d.%03d",
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                     static_cast<int>(clock.seconds().count()), static_cast<int>(micros / 1000));
  // Milliseconds are always written, the last three digits only when they are not all zero: 120000
  // ends in ".120", 123456 in ".123456".
  if (micros % 1000 != 0)
    std::snprintf(buffer + n, sizeof buffer - n, "%03d", static_cast<int>(micros % 1000));
  return buffer;
}

LocalDateTime parseTimestamp(std::string_view text) {
  const ParsedDate parsed = DateTextReader(text).read();
  const LocalDateTime wall = LocalDateTime{local_days{parsed.date}} + parsed.timeOfDay;
  if (!parsed.offset) return wall;
  // Subtracting the offset gives UTC, which then becomes this system's wall time: "12:00+02:00" is
  // 10:00 UTC before that step.
  return localTimeOf(sys_time<microseconds>{wall.time_since_epoch()} - *parsed.offset);
}

CalendarDay parseCalendarDay(std::string_view text) {
  // A time and offset must still be valid but do not move the day: "2024-03-05T23:30Z" is 5 March
  // in any zone.
  return local_days{DateTextReader(text).read().date};
}

}  // namespace orvane
