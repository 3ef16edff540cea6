/*
 * Converts the planner's days, minutes and local times into libical's values and into seconds
 * since 1970. Values from date and localTime carry no zone; inZone names one on the finished
 * property instead.
 */
#include "calendar_files/ical_values.h"

#include <ctime>

namespace orvane::ical {

using namespace std::chrono;

icaltimetype date(CalendarDay day) {
  const year_month_day ymd{day};
  icaltimetype value = icaltime_null_time();
  value.is_date = 1;
  value.year = static_cast<int>(ymd.year());
  value.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  value.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  return value;
}

icaltimetype localTime(CalendarDay day, std::int64_t minuteOfDay) {
  icaltimetype value = date(day);
  // Cleared before the adjustment, because libical leaves the time of day alone in a date-only
  // value.
  value.is_date = 0;
  // A minute past the day's end (an end at 24:00) is the next day's midnight.
  icaltime_adjust(&value, 0, 0, static_cast<int>(minuteOfDay), 0);
  return value;
}

icaltimetype localTime(LocalDateTime time) {
  icaltimetype value = localTime(dateOnly(time), minuteOfDay(time));
  // At 14:30:45, 52245 seconds have passed since midnight, and the remainder by 60 is 45.
  value.second = static_cast<int>(floor<seconds>(time - dateOnly(time)).count() % 60);
  return value;
}

icaltimetype utcTime(std::int64_t secondsSinceEpoch) {
  return icaltime_from_timet_with_zone(static_cast<time_t>(secondsSinceEpoch), 0,
                                       icaltimezone_get_utc_timezone());
}

// Reads the local time in the computer's own zone, not the calendar's. mktime carries the whole
// day's seconds over into hours and minutes, and -1 lets it work out daylight saving time itself.
std::int64_t secondsSinceEpoch(LocalDateTime local) {
  const CalendarDay day = dateOnly(local);
  const year_month_day ymd{day};
  const auto sinceMidnight = floor<seconds>(local - day);
  std::tm tm{};
  tm.tm_year = static_cast<int>(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  tm.tm_sec = static_cast<int>(sinceMidnight.count());
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

// Without a zone id the property stays as it is, a floating time.
icalproperty* inZone(icalproperty* property, const std::optional<std::string>& zoneId) {
  if (zoneId) icalproperty_add_parameter(property, icalparameter_new_tzid(zoneId->c_str()));
  return property;
}

}  // namespace orvane::ical
