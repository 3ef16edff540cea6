/*
 * Reads one calendar text into a ReceivedEntry, refusing what it cannot take with an EntryError.
 * readEntry parses the text, picks one component and reads the fields that events and to-dos
 * share, then leaves the times to readEvent or readTodo. Both turn libical times into the system's
 * wall time through wallTimeOf. The component pointers passed around belong to the parsed
 * calendar, which readEntry holds until it returns.
 */
#include "sync/received_entry.h"

#include "calendar_files/calendar_file_error.h"
#include "calendar_files/calendar_parsing.h"
#include "models/text.h"

namespace orvane {
namespace {

using namespace std::chrono;

// Beyond these a time is no planner's: libical and the calendar types would overflow long before
// the year 83575810.
constexpr int kEarliestYear = 1900;
constexpr int kLatestYear = 2200;

// A missing value becomes an empty text. The limit counts bytes after trimming, and a longer text
// is refused, not cut.
std::string textOf(const char* value, std::size_t longest) {
  std::string text = value ? trimmed(value) : std::string();
  if (text.size() > longest) throw EntryError{EntryProblem::tooLong};
  return text;
}

// The wall time of a libical time in the system's zone; a floating time (or one whose zone is
// unknown) is taken as it stands.
LocalDateTime wallTimeOf(icaltimetype time) {
  if (time.year < kEarliestYear || time.year > kLatestYear || time.month < 1 || time.month > 12 ||
      time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
      time.second > 60)
    throw EntryError{EntryProblem::badTime};
  const local_days day{year{time.year} / time.month / time.day};
  if (time.day < 1 || !year_month_day{day}.ok()) throw EntryError{EntryProblem::badTime};
  // A time with a zone goes through an instant: 12:00 UTC becomes 14:00 where the system is two
  // hours ahead.
  if (time.zone || icaltime_is_utc(time)) {
    const time_t instant =
        icaltime_as_timet_with_zone(time, time.zone ? time.zone : icaltimezone_get_utc_timezone());
    return localTimeOf(Instant{seconds{instant}});
  }
  // A floating time loses its seconds here.
  return LocalDateTime{day} + hours{time.hour} + minutes{time.minute};
}

// The null check comes first because wallTimeOf would refuse the year 0 of a null time.
std::optional<LocalDateTime> optionalTime(icaltimetype time) {
  if (icaltime_is_null_time(time)) return std::nullopt;
  return wallTimeOf(time);
}

// Accepts a bare entry as well as a calendar around one. An event is preferred to a to-do,
// whatever their order in the text.
icalcomponent* firstEntry(icalcomponent* calendar) {
  if (icalcomponent_isa(calendar) == ICAL_VEVENT_COMPONENT ||
      icalcomponent_isa(calendar) == ICAL_VTODO_COMPONENT)
    return calendar;
  for (auto kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT})
    if (icalcomponent* found = icalcomponent_get_first_component(calendar, kind)) return found;
  return nullptr;
}

void readEvent(icalcomponent* event, ReceivedEntry& entry) {
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start)) throw EntryError{EntryProblem::badTime};
  entry.allDay = start.is_date;
  entry.start = wallTimeOf(start);
  // libical works the end out from DURATION when there is no DTEND. 09:00 to 10:30 gives 90
  // minutes; with no end at all the length stays 0.
  const icaltimetype end = icalcomponent_get_dtend(event);
  if (!icaltime_is_null_time(end))
    entry.minutes = duration_cast<minutes>(wallTimeOf(end) - *entry.start).count();
  entry.recurring = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
                    icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

void readTodo(icalcomponent* todo, ReceivedEntry& entry) {
  entry.todo = true;
  // The property is checked first because libical would otherwise derive a due time from the start
  // and duration.
  if (icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
    entry.start = optionalTime(icalcomponent_get_due(todo));
  icalproperty* completed = icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
  if (completed) entry.completedAt = optionalTime(icalproperty_get_completed(completed));
  // Either sign is enough, so an entry can be completed without a completedAt.
  entry.completed = entry.completedAt || icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED;
}

}  // namespace

ReceivedEntry readEntry(std::string_view data) {
  ical::Component calendar;
  try {
    calendar = parseCalendar(data, "calendar data");
  } catch (const CalendarFileError& error) {
    throw EntryError{error.problem() == CalendarFileProblem::damaged ? EntryProblem::damaged
                                                                     : EntryProblem::notICalendar};
  }
  icalcomponent* component = firstEntry(calendar.get());
  if (!component) throw EntryError{EntryProblem::noEntry};
  ReceivedEntry entry;
  entry.uid = textOf(icalcomponent_get_uid(component), kLongestSummary);
  // Without a UID the entry could not be matched to a record.
  if (entry.uid.empty()) throw EntryError{EntryProblem::noEntry};
  entry.summary = textOf(icalcomponent_get_summary(component), kLongestSummary);
  entry.description = textOf(icalcomponent_get_description(component), kLongestDescription);
  // A negative sequence is raised to 0.
  entry.sequence = std::max(0, icalcomponent_get_sequence(component));
  if (icalcomponent_isa(component) == ICAL_VTODO_COMPONENT)
    readTodo(component, entry);
  else
    readEvent(component, entry);
  return entry;
}

}  // namespace orvane
