/*
 * Builds the parts that calendars have in common. writtenZone settles whether a zone is named,
 * earliestDay finds how far back its rules must reach, and newCalendar takes both to make the head
 * with the zone's definition. addRevision then marks a single component with its stamp.
 */
#include "calendar_files/calendar_frame.h"

#include <algorithm>

#include "calendar_files/ical_values.h"
#include "calendar_files/system_time_zone.h"

namespace orvane {
namespace {

using namespace std::chrono;

// The zone's definition under its plain id (libical names it after its own domain otherwise).
ical::Component zoneComponent(const std::string& zoneId, CalendarDay from) {
  // `zoneId` must be one libical knows, as writtenZone ensures. The built-in zone is shared by the
  // whole process, so a clone is renamed and cut down instead.
  icaltimezone* zone = icaltimezone_get_builtin_timezone(zoneId.c_str());
  ical::Component definition(icalcomponent_new_clone(icaltimezone_get_component(zone)));
  icalproperty_set_tzid(icalcomponent_get_first_property(definition.get(), ICAL_TZID_PROPERTY),
                        zoneId.c_str());
  // For a `from` of 15 September 2025 this is 1 January 2025, turned below from a date into
  // midnight UTC. The null end time leaves later changes uncut.
  icaltimetype start = ical::date(local_days{year_month_day{from}.year() / January / 1});
  start.is_date = 0;
  start.zone = icaltimezone_get_utc_timezone();
  icaltimezone_truncate_vtimezone(definition.get(), start, icaltime_null_time(), 0);
  return definition;
}

}  // namespace

std::optional<std::string> writtenZone(const CalendarContent& content) {
  return content.timeZone && isKnownTimeZone(*content.timeZone) ? content.timeZone : std::nullopt;
}

// With no sessions, courses or tasks the fallback comes back unchanged; the three lists themselves
// must be there, as they are dereferenced unchecked.
CalendarDay earliestDay(const CalendarContent& content, CalendarDay fallback) {
  CalendarDay earliest = fallback;
  for (const StudySession& session : *content.sessions) earliest = std::min(earliest, session.date);
  for (const Course& course : *content.courses) earliest = std::min(earliest, course.startDate);
  for (const PlannerTask& task : *content.tasks) earliest = std::min(earliest, dateOnly(task.dueAt));
  return earliest;
}

ical::Component newCalendar(const std::optional<std::string>& zoneId, CalendarDay from) {
  // A process-wide libical setting: errors are reported to the caller instead of aborting the
  // program.
  icalerror_set_errors_are_fatal(0);
  ical::Component calendar(icalcomponent_new_vcalendar());
  icalcomponent* root = calendar.get();
  icalcomponent_add_property(root, icalproperty_new_version("2.0"));
  icalcomponent_add_property(root, icalproperty_new_prodid("-//Orvane Study//Orvane Study//EN"));
  icalcomponent_add_property(root, icalproperty_new_calscale("GREGORIAN"));
  // The calendar takes ownership of the zone, so the handle must let go or it would be freed
  // twice.
  if (zoneId) icalcomponent_add_component(root, zoneComponent(*zoneId, from).release());
  return calendar;
}

void addRevision(icalcomponent* component, const EventStamp& stamp) {
  const icaltimetype modified = ical::utcTime(stamp.modifiedAt);
  icalcomponent_add_property(component, icalproperty_new_dtstamp(modified));
  icalcomponent_add_property(component, icalproperty_new_lastmodified(modified));
  icalcomponent_add_property(component, icalproperty_new_sequence(static_cast<int>(stamp.sequence)));
}

}  // namespace orvane
