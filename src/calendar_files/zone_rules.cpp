#include "calendar_files/zone_rules.h"

#include <algorithm>
#include <vector>

#include "calendar_files/ical_handle.h"

namespace orvane {
namespace {

// Far more changes than a zone from the year 1601 (where some programs begin their rules) to 2199,
// twice a year, has; each rule is followed at most this far.
constexpr int kMostChanges = 4 * 600;
constexpr int kLastYear = 2199;

bool hasOneEntryAtMost(const short* list, std::size_t size) {
  return std::find(list, list + size, ICAL_RECURRENCE_ARRAY_MAX) - list <= 1;
}

bool isBounded(const icalrecurrencetype& rule, icaltimetype start) {
  if (rule.freq != ICAL_YEARLY_RECURRENCE || !hasOneEntryAtMost(rule.by_hour, ICAL_BY_HOUR_SIZE) ||
      !hasOneEntryAtMost(rule.by_minute, ICAL_BY_MINUTE_SIZE) ||
      !hasOneEntryAtMost(rule.by_second, ICAL_BY_SECOND_SIZE))
    return false;
  const ical::RecurIterator iterator(icalrecur_iterator_new(rule, start));
  if (!iterator) return true;
  for (int changes = 0; changes <= kMostChanges; ++changes) {
    const icaltimetype next = icalrecur_iterator_next(iterator.get());
    if (icaltime_is_null_time(next) || next.year > kLastYear) return true;
  }
  return false;
}

bool isBoundedZone(icalcomponent* zone) {
  for (icalcomponent* observance = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); observance;
       observance = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(observance);
    for (icalproperty* p = icalcomponent_get_first_property(observance, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(observance, ICAL_RRULE_PROPERTY))
      if (!isBounded(icalproperty_get_rrule(p), start)) return false;
  }
  return true;
}

}  // namespace

void dropUnboundedZones(icalcomponent* calendar) {
  std::vector<icalcomponent*> unbounded;
  for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
       zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
    if (!isBoundedZone(zone)) unbounded.push_back(zone);
  for (icalcomponent* zone : unbounded) {
    icalcomponent_remove_component(calendar, zone);
    icalcomponent_free(zone);
  }
}

}  // namespace orvane
