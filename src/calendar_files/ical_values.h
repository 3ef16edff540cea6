#pragma once
// Our days and times as libical's values.

#include <libical/ical.h>

#include <cstdint>
#include <optional>
#include <string>

#include "models/calendar.h"

namespace orvane::ical {

// A local time with no zone of its own ("floating"); a TZID parameter gives it one.
icaltimetype localTime(CalendarDay day, std::int64_t minuteOfDay);
icaltimetype localTime(LocalDateTime time);
icaltimetype date(CalendarDay day);
icaltimetype utcTime(std::int64_t secondsSinceEpoch);

// The instant of a local wall time by the C library's rules of the system's zone (for a time that a
// change to summer time skips, the instant it reaches once the clocks have gone forward).
std::int64_t secondsSinceEpoch(LocalDateTime local);

// `property` with the parameter TZID=`zoneId` when there is a zone.
icalproperty* inZone(icalproperty* property, const std::optional<std::string>& zoneId);

}  // namespace orvane::ical
