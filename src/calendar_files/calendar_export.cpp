/*
 * Assembles the whole calendar text: it creates the calendar with its zone, has CalendarEvents
 * build a component per record, stamps each with a revision and serializes the result. The same
 * zone id goes to the calendar and to the events, so both agree. One `now` serves all components
 * of an export.
 */
#include "calendar_files/calendar_export.h"

#include "calendar_files/calendar_events.h"
#include "calendar_files/calendar_frame.h"
#include "calendar_files/calendar_texts.h"
#include "calendar_files/ical_values.h"

namespace orvane {
namespace {

icalproperty* extension(const char* name, const std::string& value) {
  icalproperty* property = icalproperty_new_x(value.c_str());
  icalproperty_set_x_name(property, name);
  return property;
}

// Stamps the component's revision and hands it to the calendar.
void addStamped(icalcomponent* calendar, ical::Component component, EventStamps& stamps, std::int64_t now) {
  if (!component) return;
  const std::string uid = icalcomponent_get_uid(component.get());
  // The digest is taken before the revision is added. Otherwise SEQUENCE and DTSTAMP would count
  // as content, and a new stamp would itself look like a change.
  addRevision(component.get(), stamps.stamp(uid, contentDigest(ical::textOf(component.get())), now));
  icalcomponent_add_component(calendar, component.release());
}

}  // namespace

std::string exportCalendar(const CalendarContent& content, LocalDateTime now, EventStamps& stamps) {
  const std::optional<std::string> zoneId = writtenZone(content);
  ical::Component calendar = newCalendar(zoneId, earliestDay(content, dateOnly(now)));
  icalcomponent* root = calendar.get();
  icalcomponent_add_property(root, extension("X-WR-CALNAME", std::string(calendar_texts::kCalendarName)));
  if (zoneId) icalcomponent_add_property(root, extension("X-WR-TIMEZONE", *zoneId));

  const CalendarEvents events(content, zoneId);
  const std::int64_t nowSeconds = ical::secondsSinceEpoch(now);
  for (const StudySession& session : *content.sessions)
    addStamped(root, events.session(session), stamps, nowSeconds);
  for (const ClassMeeting& meeting : *content.classMeetings)
    addStamped(root, events.classMeeting(meeting), stamps, nowSeconds);
  for (const Exam& exam : *content.exams) addStamped(root, events.exam(exam), stamps, nowSeconds);
  for (const PlannerTask& task : *content.tasks) addStamped(root, events.task(task), stamps, nowSeconds);
  // Must follow the last addStamped call, as only then has every written component been stamped.
  stamps.keepOnlyStamped();
  return ical::textOf(root);
}

}  // namespace orvane
