/*
 * Converts restore points to names and back, and orders them. makeRestorePoint is the one place
 * that spells a name; parseRestorePointName cuts a name at fixed positions, looks its parts up and
 * then builds the name again to compare. A change to the spelling must therefore be made on both
 * sides.
 */
#include "snapshots/restore_point.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "models/name_table.h"

namespace orvane {
namespace {

// Read in both directions, by nameOf and by parseRestorePointName. The words are part of stored
// names, so changing one makes existing points unreadable by name. None may contain "_", which the
// parser takes as the start of the sequence number.
constexpr NameTable<RestorePointReason, 5> kReasonNames{{
    {RestorePointReason::generatePlan, "plan"},
    {RestorePointReason::importBackup, "import"},
    {RestorePointReason::deleteAllData, "delete-all"},
    {RestorePointReason::deleteCourse, "delete-course"},
    {RestorePointReason::restorePoint, "restore"},
}};

// Exactly `text.size()` decimal digits.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first other character, so "1a" is caught by the end check; it
  // also accepts a minus sign, which is refused here. A number too large for int sets the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-')
    return std::nullopt;
  return value;
}

// "YYYY-MM-DD" and "HHMMSS" as one local time; nothing unless both are real.
std::optional<LocalDateTime> readMoment(std::string_view day, std::string_view time) {
  // The sizes are checked first, which keeps the indexing and every substr below within range.
  if (day.size() != 10 || day[4] != '-' || day[7] != '-' || time.size() != 6) return std::nullopt;
  const auto year = digits(day.substr(0, 4)), month = digits(day.substr(5, 2)),
             date = digits(day.substr(8, 2));
  const auto hour = digits(time.substr(0, 2)), minute = digits(time.substr(2, 2)),
             second = digits(time.substr(4, 2));
  if (!year || !month || !date || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(*year),
                                        std::chrono::month(static_cast<unsigned>(*month)),
                                        std::chrono::day(static_cast<unsigned>(*date))};
  // ok() refuses days the calendar lacks, such as 2025-02-30. No time zone is consulted.
  if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return LocalDateTime(std::chrono::local_days(ymd)) + std::chrono::hours(*hour) +
         std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}

}  // namespace

std::string_view nameOf(RestorePointReason reason) {
  return nameIn(kReasonNames, reason);
}

bool newerThan(const RestorePoint& a, const RestorePoint& b) {
  // Compares moments and numbers, not names, since as text "_10" would sort before "_2". Equal
  // points give false, as std::sort requires.
  if (a.moment != b.moment) return a.moment > b.moment;
  return a.sequence > b.sequence;
}

RestorePoint makeRestorePoint(LocalDateTime moment, RestorePointReason reason, int sequence) {
  // floor rounds towards the past even before 1970, so the time of day taken from `seconds - day`
  // is never negative.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const auto day = std::chrono::floor<std::chrono::days>(seconds);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss time{seconds - day};
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u_%02d%02d%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  std::string name = std::string(stamp) + "_" + std::string(nameOf(reason));
  if (sequence > 1) name += "_" + std::to_string(sequence);
  // The stored moment is the one cut to the second, so it equals the moment parsed back from the
  // name.
  return RestorePoint{std::move(name), LocalDateTime(seconds), reason, sequence};
}

std::optional<RestorePoint> parseRestorePointName(std::string_view name) {
  // The stamp takes 17 characters, then come "_" and at least one character of the reason: 19 in
  // all.
  if (name.size() < 19 || name[10] != '_' || name[17] != '_') return std::nullopt;
  const auto moment = readMoment(name.substr(0, 10), name.substr(11, 6));
  if (!moment) return std::nullopt;
  std::string_view rest = name.substr(18);
  int sequence = 1;
  // "delete-course_2" is cut at its last "_" into the reason "delete-course" and sequence 2;
  // "plan" has no "_" and keeps sequence 1.
  if (const auto cut = rest.rfind('_'); cut != std::string_view::npos) {
    const auto number = digits(rest.substr(cut + 1));
    // The first point of a second carries no number, so a written one starts at 2.
    if (!number || *number < 2) return std::nullopt;
    sequence = *number;
    rest = rest.substr(0, cut);
  }
  const auto reason = valueIn(kReasonNames, rest);
  if (!reason) return std::nullopt;
  RestorePoint point = makeRestorePoint(*moment, *reason, sequence);
  // Only the one spelling makeRestorePoint gives ("_02" or "_1" would name no point).
  if (point.name != name) return std::nullopt;
  return point;
}

}  // namespace orvane
