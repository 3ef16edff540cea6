#include "sync/kept_properties.h"

#include <cstring>
#include <set>
#include <string>

#include "calendar_files/calendar_file_error.h"
#include "calendar_files/calendar_parsing.h"

namespace orvane {
namespace {

// What the planner decides: its times, texts, state and revision; never taken from the last copy.
bool isPlanners(icalproperty_kind kind) {
  switch (kind) {
    case ICAL_UID_PROPERTY:
    case ICAL_DTSTAMP_PROPERTY:
    case ICAL_LASTMODIFIED_PROPERTY:
    case ICAL_SEQUENCE_PROPERTY:
    case ICAL_CREATED_PROPERTY:
    case ICAL_DTSTART_PROPERTY:
    case ICAL_DTEND_PROPERTY:
    case ICAL_DURATION_PROPERTY:
    case ICAL_DUE_PROPERTY:
    case ICAL_STATUS_PROPERTY:
    case ICAL_COMPLETED_PROPERTY:
    case ICAL_PERCENTCOMPLETE_PROPERTY:
    case ICAL_RRULE_PROPERTY:
    case ICAL_RDATE_PROPERTY:
    case ICAL_EXDATE_PROPERTY:
    case ICAL_RECURRENCEID_PROPERTY:
    case ICAL_SUMMARY_PROPERTY:
    case ICAL_DESCRIPTION_PROPERTY:
    case ICAL_TRANSP_PROPERTY:
      return true;
    default:
      return false;
  }
}

// A property's identity for "ours has it already": its kind, its name for X- ones, and its value for
// categories (a phone adds its own beside ours).
std::string keyOf(icalproperty* property) {
  const icalproperty_kind kind = icalproperty_isa(property);
  std::string key = icalproperty_kind_to_string(kind);
  if (kind == ICAL_X_PROPERTY && icalproperty_get_x_name(property)) key += icalproperty_get_x_name(property);
  if (kind == ICAL_CATEGORIES_PROPERTY) key += std::string(":") + icalproperty_get_value_as_string(property);
  return key;
}

// Our alarms read the entry's title; one that reads anything else the user made.
bool isOurAlarm(icalcomponent* alarm, const char* summary) {
  const char* text = icalcomponent_get_description(alarm);
  return text && summary && std::strcmp(text, summary) == 0;
}

icalcomponent* entryOf(icalcomponent* calendar, icalcomponent_kind kind) {
  return icalcomponent_isa(calendar) == kind ? calendar : icalcomponent_get_first_component(calendar, kind);
}

}  // namespace

void keepTheirProperties(icalcomponent* ours, std::string_view lastCopy) {
  if (lastCopy.empty()) return;
  ical::Component calendar;
  try {
    calendar = parseCalendar(lastCopy, "last copy");
  } catch (const CalendarFileError&) {
    return;
  }
  icalcomponent* theirs = entryOf(calendar.get(), icalcomponent_isa(ours));
  if (!theirs) return;
  std::set<std::string> present;
  for (icalproperty* p = icalcomponent_get_first_property(ours, ICAL_ANY_PROPERTY); p;
       p = icalcomponent_get_next_property(ours, ICAL_ANY_PROPERTY))
    present.insert(keyOf(p));
  for (icalproperty* p = icalcomponent_get_first_property(theirs, ICAL_ANY_PROPERTY); p;
       p = icalcomponent_get_next_property(theirs, ICAL_ANY_PROPERTY))
    if (!isPlanners(icalproperty_isa(p)) && present.insert(keyOf(p)).second)
      icalcomponent_add_property(ours, icalproperty_new_clone(p));
  const char* theirSummary = icalcomponent_get_summary(theirs);
  for (icalcomponent* alarm = icalcomponent_get_first_component(theirs, ICAL_VALARM_COMPONENT); alarm;
       alarm = icalcomponent_get_next_component(theirs, ICAL_VALARM_COMPONENT))
    if (!isOurAlarm(alarm, theirSummary)) icalcomponent_add_component(ours, icalcomponent_new_clone(alarm));
}

}  // namespace orvane
