#pragma once
// Calendar days, local timestamps and their stored text form.
// All day arithmetic is on dates, so daylight-saving changes shift nothing.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

using CalendarDay = std::chrono::local_days;
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;
// An absolute moment, the same everywhere whatever the time zone.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The calendar day of `time` (its local midnight).
CalendarDay dateOnly(LocalDateTime time);

// Whole calendar days from the day of `from` to the day of `to`; negative when `to` is earlier.
std::int64_t daysBetween(LocalDateTime from, LocalDateTime to);

inline constexpr std::int64_t kMinutesPerDay = 1440;

// Whole minutes after local midnight, 0–1439.
std::int64_t minuteOfDay(LocalDateTime time);

// 1 = Monday … 7 = Sunday.
int weekdayOf(LocalDateTime time);

// The Monday of the week (Monday to Sunday) that holds `time`.
CalendarDay mondayOf(LocalDateTime time);

// A fixed day of the given weekday (2024-01-01 + weekday − 1), for writing weekday names.
CalendarDay referenceDayForWeekday(int weekday);

// The local wall time of an instant, in the system's time zone.
LocalDateTime localTimeOf(Instant instant);

// The instant at which the system's time zone shows `wallTime`. A time shown twice (the hour repeated
// when the clocks go back) gives the first; a time never shown (skipped when they spring forward) is
// read with the offset before the change, so 02:30 becomes 03:30.
Instant instantOf(LocalDateTime wallTime);

// "2025-03-07T00:00:00.000", with three more digits when the microseconds are not zero.
std::string toDateText(LocalDateTime time);

// Reads the stored form and the usual ISO-8601 variants: date only, no seconds or fraction, up to six
// fraction digits, a space for T, a trailing Z or offset (that instant, turned into local time).
// Anything else, including an impossible date, raises FormatException.
LocalDateTime parseTimestamp(std::string_view text);

// Like parseTimestamp, but keeps the date as written and drops the time and any offset.
CalendarDay parseCalendarDay(std::string_view text);

}  // namespace orvane
