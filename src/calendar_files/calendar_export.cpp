/*
 * Builds one iCalendar text through libical: the calendar's own properties, the zone's definition
 * when the content names a known zone, then one component for each record that CalendarEvents
 * turns into one. Each component is digested before its revision properties go in, so the digest
 * covers content alone and an unchanged record finds its old stamp again. The caller reads the
 * stamps beforehand and keeps them afterwards; here they are only updated in memory.
 */
#include "calendar_files/calendar_export.h"

#include <algorithm>

#include "calendar_files/calendar_events.h"
#include "calendar_files/calendar_texts.h"
#include "calendar_files/ical_values.h"
#include "calendar_files/system_time_zone.h"

namespace orvane {
namespace {

using namespace std::chrono;

// The caller owns the property until it adds it to a component. An X- property has no fixed name
// in libical, so the name is set separately from the value.
icalproperty* extension(const char* name, const std::string& value) {
  icalproperty* property = icalproperty_new_x(value.c_str());
  icalproperty_set_x_name(property, name);
  return property;
}

// The earliest day a timed value of the export falls on, so that the zone's history before it can
// be left out of the file.
CalendarDay earliestDay(const CalendarContent& content, CalendarDay fallback) {
  // Starting from the fallback gives an export without records a day too. Exams are left out
  // because they are all-day events without a zone.
  CalendarDay earliest = fallback;
  for (const StudySession& session : *content.sessions) earliest = std::min(earliest, session.date);
  for (const Course& course : *content.courses) earliest = std::min(earliest, course.startDate);
  for (const PlannerTask& task : *content.tasks) earliest = std::min(earliest, dateOnly(task.dueAt));
  return earliest;
}

// The zone's definition under its plain id (libical names it after its own domain otherwise),
// from the first of January of the year of `from` on.
ical::Component zoneComponent(const std::string& zoneId, CalendarDay from) {
  // The id must be one libical knows, which exportCalendar checks first. The built-in zone belongs
  // to libical, so a clone is renamed and cut.
  icaltimezone* zone = icaltimezone_get_builtin_timezone(zoneId.c_str());
  ical::Component definition(icalcomponent_new_clone(icaltimezone_get_component(zone)));
  icalproperty_set_tzid(icalcomponent_get_first_property(definition.get(), ICAL_TZID_PROPERTY),
                        zoneId.c_str());
  // The cut is a UTC date-time, so the date flag is cleared: a first day of 2025-09-15 cuts at
  // 2025-01-01 00:00 UTC. The null end below sets no upper limit.
  icaltimetype start = ical::date(local_days{year_month_day{from}.year() / January / 1});
  start.is_date = 0;
  start.zone = icaltimezone_get_utc_timezone();
  icaltimezone_truncate_vtimezone(definition.get(), start, icaltime_null_time(), 0);
  return definition;
}

// Stamps the component's revision and hands it to the calendar.
void addStamped(icalcomponent* calendar, ical::Component component, EventStamps& stamps, std::int64_t now) {
  // A record that is not written gets no stamp, so keepOnlyStamped forgets its revision.
  if (!component) return;
  const std::string uid = icalcomponent_get_uid(component.get());
  const EventStamp& stamp = stamps.stamp(uid, contentDigest(ical::textOf(component.get())), now);
  const icaltimetype modified = ical::utcTime(stamp.modifiedAt);
  icalcomponent_add_property(component.get(), icalproperty_new_dtstamp(modified));
  icalcomponent_add_property(component.get(), icalproperty_new_lastmodified(modified));
  icalcomponent_add_property(component.get(), icalproperty_new_sequence(static_cast<int>(stamp.sequence)));
  // The calendar takes ownership here; without the release the component would be freed twice.
  icalcomponent_add_component(calendar, component.release());
}

}  // namespace

std::string exportCalendar(const CalendarContent& content, LocalDateTime now, EventStamps& stamps) {
  // Lets libical report an error to its caller instead of aborting the program.
  icalerror_set_errors_are_fatal(0);
  // An unknown zone id counts as none, which leaves the times floating.
  const std::optional<std::string> zoneId =
      content.timeZone && isKnownTimeZone(*content.timeZone) ? content.timeZone : std::nullopt;
  ical::Component calendar(icalcomponent_new_vcalendar());
  icalcomponent* root = calendar.get();
  icalcomponent_add_property(root, icalproperty_new_version("2.0"));
  icalcomponent_add_property(root, icalproperty_new_prodid("-//Orvane Study//Orvane Study//EN"));
  icalcomponent_add_property(root, icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(root, extension("X-WR-CALNAME", std::string(calendar_texts::kCalendarName)));
  if (zoneId) {
    icalcomponent_add_property(root, extension("X-WR-TIMEZONE", *zoneId));
    icalcomponent_add_component(root, zoneComponent(*zoneId, earliestDay(content, dateOnly(now))).release());
  }

  const CalendarEvents events(content, zoneId);
  // One moment serves the whole export, so all records changed since the last one share a
  // modification time.
  const std::int64_t nowSeconds = ical::secondsSinceEpoch(now);
  for (const StudySession& session : *content.sessions)
    addStamped(root, events.session(session), stamps, nowSeconds);
  for (const ClassMeeting& meeting : *content.classMeetings)
    addStamped(root, events.classMeeting(meeting), stamps, nowSeconds);
  for (const Exam& exam : *content.exams) addStamped(root, events.exam(exam), stamps, nowSeconds);
  for (const PlannerTask& task : *content.tasks) addStamped(root, events.task(task), stamps, nowSeconds);
  // Has to follow all four loops: a record not yet stamped would be forgotten and start again at
  // revision 0.
  stamps.keepOnlyStamped();
  return ical::textOf(root);
}

}  // namespace orvane
