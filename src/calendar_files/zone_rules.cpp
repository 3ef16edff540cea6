#include "calendar_files/zone_rules.h"

#include <algorithm>
#include <vector>

#include "calendar_files/ical_handle.h"
#include "calendar_files/rule_days.h"

namespace orvane {
namespace {

// Far more changes than a zone from the year 1601 (where some programs begin their rules) to 2199,
// twice a year, has; each zone is followed at most this far.
constexpr std::size_t kMostChanges = 4 * 600;
// The changes of all the zones of a file together: libical keeps each change of every zone in use.
constexpr std::size_t kMostChangesInAFile = 20 * kMostChanges;
constexpr int kLastYear = 2199;
// A yearly rule of a real zone falls every year; one with a weekday on a day of the month, at
// least once in this many.
constexpr int kFirstYearsWithAChange = 28;

bool hasOneEntryAtMost(const short* list, std::size_t size) {
  return std::find(list, list + size, ICAL_RECURRENCE_ARRAY_MAX) - list <= 1;
}

bool isYearly(const icalrecurrencetype& rule) {
  return rule.freq == ICAL_YEARLY_RECURRENCE && hasOneEntryAtMost(rule.by_hour, ICAL_BY_HOUR_SIZE) &&
         hasOneEntryAtMost(rule.by_minute, ICAL_BY_MINUTE_SIZE) &&
         hasOneEntryAtMost(rule.by_second, ICAL_BY_SECOND_SIZE);
}

// The changes the rule makes up to kLastYear, counted no further than `most` + 1; past `most` when
// it does not fall in its first years, as libical would search for its next change for centuries.
std::size_t changesOf(const icalrecurrencetype& rule, icaltimetype start, std::size_t most) {
  using namespace std::chrono;
  if (start.year < 1 || start.year > kLastYear) return most + 1;
  const local_days first{year{start.year} / start.month / start.day};
  if (!mayFallBetween(rule, start, first, first + days{366 * kFirstYearsWithAChange})) return most + 1;
  const ical::RecurIterator iterator(icalrecur_iterator_new(rule, start));
  std::size_t changes = 0;
  while (iterator && changes <= most) {
    const icaltimetype next = icalrecur_iterator_next(iterator.get());
    if (icaltime_is_null_time(next) || next.year > kLastYear) break;
    ++changes;
  }
  return changes;
}

// The changes the zone makes, counted no further than `most` + 1; more than any count when one of its
// rules is not yearly.
std::size_t changesOf(icalcomponent* zone, std::size_t most) {
  std::size_t changes = 0;
  for (icalcomponent* observance = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); observance;
       observance = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
    changes += icalcomponent_count_properties(observance, ICAL_RDATE_PROPERTY) + 1;
    const icaltimetype start = icalcomponent_get_dtstart(observance);
    for (icalproperty* p = icalcomponent_get_first_property(observance, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(observance, ICAL_RRULE_PROPERTY)) {
      const icalrecurrencetype rule = icalproperty_get_rrule(p);
      if (!isYearly(rule) || changes > most) return most + 1;
      changes += changesOf(rule, start, most - changes);
    }
  }
  return changes;
}

}  // namespace

void dropUnboundedZones(icalcomponent* calendar) {
  std::vector<icalcomponent*> unbounded;
  std::size_t kept = 0;  // changes of the zones kept so far
  for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
       zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
    const std::size_t changes = changesOf(zone, std::min(kMostChanges, kMostChangesInAFile - kept));
    if (changes > kMostChanges || kept + changes > kMostChangesInAFile)
      unbounded.push_back(zone);
    else
      kept += changes;
  }
  for (icalcomponent* zone : unbounded) {
    icalcomponent_remove_component(calendar, zone);
    icalcomponent_free(zone);
  }
}

}  // namespace orvane
