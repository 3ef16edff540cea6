#include "calendar_files/event_occurrences.h"

#include <algorithm>
#include <tuple>

#include "calendar_files/ical_handle.h"
#include "calendar_files/rule_days.h"

namespace orvane {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

// What a BY list multiplies the occurrences by: its number of entries, or 1 when it has none.
std::size_t factorOf(const short* list, std::size_t size) {
  return std::max<std::size_t>(1, std::find(list, list + size, ICAL_RECURRENCE_ARRAY_MAX) - list);
}

// Whether the rule falls more than once on a day: its frequency, or lists of hours, minutes or
// seconds, which every frequency from daily on multiplies.
bool repeatsWithinADay(const icalrecurrencetype& rule) {
  return rule.freq < ICAL_DAILY_RECURRENCE || factorOf(rule.by_hour, ICAL_BY_HOUR_SIZE) *
                                                      factorOf(rule.by_minute, ICAL_BY_MINUTE_SIZE) *
                                                      factorOf(rule.by_second, ICAL_BY_SECOND_SIZE) >
                                                  1;
}

CalendarDay dayOf(const icaltimetype& time) {
  return std::chrono::local_days{std::chrono::year{time.year} / time.month / time.day};
}

// The rule's starts from `start` up to `last` (the same time kLongestSeries later), and one more
// than `most` at the most, so that a caller can tell that there were too many. The rule is given
// `last` as its UNTIL: libical searches for a rule's next start as far as its UNTIL, or some five
// centuries without one.
std::vector<icaltimetype> ruleStarts(icalrecurrencetype rule, const icaltimetype& start,
                                     const icaltimetype& last, std::size_t most) {
  std::vector<icaltimetype> starts;
  if (!mayFallBetween(rule, start, dayOf(start), dayOf(last))) return starts;
  if (icaltime_is_null_time(rule.until) || icaltime_compare(rule.until, last) > 0) rule.until = last;
  const ical::RecurIterator iterator(icalrecur_iterator_new(rule, start));
  while (iterator && starts.size() <= most) {
    const icaltimetype next = icalrecur_iterator_next(iterator.get());
    if (icaltime_is_null_time(next) || !isSoundTime(next) || icaltime_compare(next, last) > 0) break;
    starts.push_back(next);
  }
  return starts;
}

// A time of the event's own properties in the zone of its start, unless it names another.
icaltimetype inZoneOf(icaltimetype time, const icaltimetype& start) {
  if (!time.zone && !icaltime_is_utc(time) && !time.is_date) time.zone = start.zone;
  return time;
}

using Day = std::tuple<int, int, int>;

// What EXDATE and EXRULE take out of the series: instants, and whole days for date values.
struct Exclusions {
  std::set<std::time_t> instants;
  std::set<Day> days;

  bool contains(const icaltimetype& time) const {
    return instants.contains(instantOf(time)) || days.contains({time.year, time.month, time.day});
  }
};

// The exclusions of the event; none when its EXRULEs want more than the budget.
std::optional<Exclusions> exclusionsOf(icalcomponent* event, const icaltimetype& start,
                                       const icaltimetype& last, ExpansionBudget& budget) {
  Exclusions exclusions;
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    const icaltimetype time = inZoneOf(icalproperty_get_datetime_with_component(p, event), start);
    if (!isSoundTime(time)) continue;
    if (time.is_date)
      exclusions.days.insert({time.year, time.month, time.day});
    else
      exclusions.instants.insert(instantOf(time));
  }
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXRULE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_EXRULE_PROPERTY)) {
    const icalrecurrencetype rule = icalproperty_get_exrule(p);
    if (repeatsWithinADay(rule)) continue;
    if (budget.rules == 0) return std::nullopt;
    --budget.rules;
    for (const icaltimetype& time : ruleStarts(rule, start, last, kMostOccurrences))
      exclusions.instants.insert(instantOf(time));
  }
  return exclusions;
}

}  // namespace

bool isSoundTime(const icaltimetype& time) {
  if (time.year < kFirstYear || time.year > kLastYear || time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > icaltime_days_in_month(time.month, time.year))
    return false;
  return time.is_date || (time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
                          time.second >= 0 && time.second <= 60);
}

std::time_t instantOf(icaltimetype time) {
  return icaltime_as_timet_with_zone(time, time.zone ? time.zone : icaltimezone_get_utc_timezone());
}

EventOccurrences occurrencesOf(icalcomponent* event, const std::set<std::time_t>& moved,
                               ExpansionBudget& budget) {
  constexpr EventOccurrences kTooMany{{}, SkipReason::tooManyOccurrences};
  const std::size_t most = std::min(budget.occurrences, kMostOccurrences);
  // Every rule gives DTSTART again as its first start.
  const auto tooMany = [most](const std::vector<icaltimetype>& candidates) {
    return candidates.size() > most + 1;
  };
  const icaltimetype start = icalcomponent_get_dtstart(event);
  icaltimetype last = start;
  icaltime_adjust(&last, static_cast<int>(kLongestSeries.count()), 0, 0, 0);
  std::vector<icaltimetype> candidates = {start};
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
    const icalrecurrencetype rule = icalproperty_get_rrule(p);
    if (repeatsWithinADay(rule)) return {{}, SkipReason::tooFrequent};
    if (budget.rules == 0) return kTooMany;
    --budget.rules;
    const std::vector<icaltimetype> starts = ruleStarts(rule, start, last, most + 1 - candidates.size());
    candidates.insert(candidates.end(), starts.begin(), starts.end());
    if (tooMany(candidates)) return kTooMany;
  }
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
    const icaltimetype time =
        inZoneOf(icaltime_is_null_time(value.time) ? value.period.start : value.time, start);
    if (!isSoundTime(time) || time.is_date || icaltime_compare(time, start) < 0 ||
        icaltime_compare(time, last) > 0)
      continue;
    candidates.push_back(time);
    if (tooMany(candidates)) return kTooMany;
  }

  const std::optional<Exclusions> excluded = exclusionsOf(event, start, last, budget);
  if (!excluded) return kTooMany;
  EventOccurrences occurrences;
  std::set<std::time_t> seen;
  for (const icaltimetype& time : candidates) {
    const std::time_t instant = instantOf(time);
    if (excluded->contains(time) || moved.contains(instant) || !seen.insert(instant).second) continue;
    occurrences.starts.push_back(instant);
  }
  if (occurrences.starts.size() > most) return kTooMany;
  budget.occurrences -= occurrences.starts.size();
  return occurrences;
}

}  // namespace orvane
