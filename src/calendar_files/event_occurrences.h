#pragma once
// The occurrences of one event of a timetable, followed only as far as a term can reach and only as
// many as a term can hold, whatever its rules say: a file cannot make the reader work without end.

#include <libical/ical.h>

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calendar_files/timetable.h"

namespace orvane {

// A series without an end is followed this far from its start: far beyond any term.
inline constexpr std::chrono::days kLongestSeries{2 * 366};
// An event that falls at most once a day has no more occurrences than this within that span.
inline constexpr std::size_t kMostOccurrences = kLongestSeries.count() + 1;

// Whether `time` is a real date (and time) between the years 1900 and 2199: beyond those no class
// falls, and libical would reckon a zone's changes all the way to a far year.
bool isSoundTime(const icaltimetype& time);

// The instant of a time in its own zone; a time without one is taken as UTC.
std::time_t instantOf(icaltimetype time);

// The starts of the event's series that the file gives as events of their own (RECURRENCE-ID), by UID.
using MovedOccurrences = std::map<std::string, std::set<std::time_t>>;

struct EventOccurrences {
  std::vector<std::time_t> starts;  // in the order found, without duplicates
  std::optional<SkipReason> refused;
};

// What the reader may still follow for one file: occurrences found, and rules followed (a rule that
// seldom or never falls costs libical a search through every day of the span).
struct ExpansionBudget {
  std::size_t occurrences = 0;
  std::size_t rules = 0;
};

// The starts of `event` (DTSTART, its RRULEs and RDATEs, less its EXDATEs, EXRULEs and `moved`)
// within kLongestSeries of DTSTART, which must be sound; what they take is taken from `budget`.
// Refused as tooFrequent when a rule falls more than once a day, as tooManyOccurrences beyond
// kMostOccurrences or beyond the budget, which are never all followed.
EventOccurrences occurrencesOf(icalcomponent* event, const std::set<std::time_t>& moved,
                               ExpansionBudget& budget);

}  // namespace orvane
