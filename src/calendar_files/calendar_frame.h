#pragma once
// What every calendar we write shares, whether one file of every record or one resource per record on
// a calendar server: the VCALENDAR's head with the zone's definition, and each component's revision.

#include <optional>
#include <string>

#include "calendar_files/calendar_content.h"
#include "calendar_files/event_stamps.h"
#include "calendar_files/ical_handle.h"
#include "models/calendar.h"

namespace orvane {

// The content's zone when the time-zone database knows it; none writes floating local times.
std::optional<std::string> writtenZone(const CalendarContent& content);

// The earliest day a timed value of the content falls on (`fallback` when earlier), so that the zone's
// history before it can be left out.
CalendarDay earliestDay(const CalendarContent& content, CalendarDay fallback);

// A VCALENDAR with its version, product and scale, and the definition of `zoneId` (when there is one)
// from the first of January of the year of `from` on.
ical::Component newCalendar(const std::optional<std::string>& zoneId, CalendarDay from);

// DTSTAMP, LAST-MODIFIED and SEQUENCE of the component's revision.
void addRevision(icalcomponent* component, const EventStamp& stamp);

}  // namespace orvane
