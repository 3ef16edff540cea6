/*
 * Keeps the study minutes of seven weekdays and converts them to and from JSON, whose keys are
 * weekday numbers written as text. The map constructor does the normalising, and both defaults()
 * and fromJson go through it. toJson writes all seven days, zeros included, while fromJson leaves
 * a missing day at 0 and ignores whole-number keys outside the week.
 */
#include "models/availability.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "models/calendar.h"
#include "models/errors.h"
#include "models/json_fields.h"

namespace orvane {
namespace {

// from_chars reads a minus sign but no plus, so a leading plus is removed first: "+3" gives 3. The
// whole key has to be used up, so "3a" throws.
std::int64_t parseWeekdayKey(const std::string& key) {
  std::string_view digits = key;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
    throw FormatException("Invalid weekday number: \"" + key + "\"");
  return value;
}

// Clamped as a real first, so that a huge value reads as a full day instead of failing.
std::int64_t clampedMinutes(const Json& value, const std::string& key) {
  if (!value.is_number()) json::toInt(value, key);  // raises the usual type error
  if (value.is_number_float()) {
    const double real = value.get<double>();
    // std::clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(real)) return 0;
    // Fractions are cut off, not rounded: 90.7 gives 90, and 1e300 gives 1440.
    return static_cast<std::int64_t>(std::clamp(std::trunc(real), 0.0, static_cast<double>(kMinutesPerDay)));
  }
  // Compared as unsigned, because a value above the signed range could turn negative when
  // converted and then be clamped to 0 instead of 1440.
  if (value.is_number_unsigned())
    return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMinutesPerDay));
  return std::clamp<std::int64_t>(value.get<std::int64_t>(), 0, kMinutesPerDay);
}

}  // namespace

Availability::Availability(const std::map<std::int64_t, std::int64_t>& minutesByWeekday) {
  for (const auto& [weekday, minutes] : minutesByWeekday)
    if (weekday >= 1 && weekday <= 7)
      minutes_[weekday - 1] = std::clamp<std::int64_t>(minutes, 0, kMinutesPerDay);
}

Availability Availability::defaults() {
  return Availability({{1, 120}, {2, 120}, {3, 120}, {4, 120}, {5, 120}, {6, 0}, {7, 0}});
}

std::int64_t Availability::weeklyMinutes() const {
  return std::accumulate(minutes_.begin(), minutes_.end(), std::int64_t{0});
}

std::map<std::int64_t, std::int64_t> Availability::minutesByWeekday() const {
  std::map<std::int64_t, std::int64_t> result;
  for (int weekday = 1; weekday <= 7; ++weekday) result[weekday] = minutesFor(weekday);
  return result;
}

Json Availability::toJson() const {
  Json json = Json::object();
  for (int weekday = 1; weekday <= 7; ++weekday) json[std::to_string(weekday)] = minutesFor(weekday);
  return json;
}

Availability Availability::fromJson(const Json& json) {
  json::requireObject(json, "availability");
  std::map<std::int64_t, std::int64_t> minutes;
  // Keys such as "1" and "+1" mean the same weekday; the one visited last wins.
  for (const auto& [key, value] : json.items()) minutes[parseWeekdayKey(key)] = clampedMinutes(value, key);
  return Availability(minutes);
}

}  // namespace orvane
