#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>

#include "models/calendar.h"
#include "models/json_value.h"

namespace orvane {

// Minutes the student can study on each weekday.
class Availability {
 public:
  // Normalises: weekdays 1–7 only, a missing one is 0, values clamped into 0–1440.
  explicit Availability(const std::map<std::int64_t, std::int64_t>& minutesByWeekday);
  // So that a single weekday reads naturally: Availability({{3, 90}}).
  Availability(std::initializer_list<std::pair<const std::int64_t, std::int64_t>> minutesByWeekday)
      : Availability(std::map<std::int64_t, std::int64_t>(minutesByWeekday)) {}

  // 120 minutes Monday to Friday, none at the weekend.
  static Availability defaults();

  // The minutes for weekday 1–7.
  std::int64_t minutesFor(int weekday) const { return minutes_[weekday - 1]; }
  std::int64_t minutesOn(LocalDateTime day) const { return minutesFor(weekdayOf(day)); }
  std::int64_t weeklyMinutes() const;
  std::map<std::int64_t, std::int64_t> minutesByWeekday() const;

  Json toJson() const;
  // Keys must be whole numbers (FormatException otherwise), values numbers.
  static Availability fromJson(const Json& json);

 private:
  std::array<std::int64_t, 7> minutes_{};
};

}  // namespace orvane
