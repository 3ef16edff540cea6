/*
 * Turns the events of a calendar file into weekly class patterns, exam candidates and a list of
 * skipped events with reasons. The text is parsed, a first pass gathers the occurrences that have
 * an event of their own, and a second hands each event to the reader, which sorts it or has
 * libical expand its recurrences. Each occurrence becomes a local wall time before it is grouped,
 * so weekday and minute are those of the local clock. The reader gathers results across events,
 * and finish() orders them and moves them out, so it comes last and once.
 */
#include "calendar_files/timetable.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "backup/text_files.h"
#include "calendar_files/calendar_file_error.h"
#include "calendar_files/calendar_parsing.h"
#include "i18n/language.h"
#include "i18n/text_folding.h"
#include "models/errors.h"
#include "models/text.h"

namespace orvane {
namespace {

using namespace std::chrono;

// Rules without an end are followed this far: far beyond any term.
constexpr days kLongestSeries{2 * 366};

// One expanded start of an event: the wall time to group by, and the time between its two instants
// in whole minutes.
struct Occurrence {
  LocalDateTime start;
  std::int64_t minutes = 0;
};

// libical gives a null pointer for a text the event lacks; here that reads as empty.
std::string textOf(const char* value) {
  return value ? trimmed(value) : std::string();
}

// How an event's times become local wall times.
struct EventZone {
  bool floating = false;  // no zone: the times are wall times as they stand
  std::string unknownId;  // a TZID that neither the file nor the time-zone database defines

  static EventZone of(icalcomponent* event, icaltimetype start) {
    icalproperty* property = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalparameter* tzid =
        property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    // A zone that libical resolved, or UTC, goes before the parameter: a TZID counts as unknown
    // only when no zone came of it.
    if (start.zone || icaltime_is_utc(start)) return {};
    if (tzid) return EventZone{false, icalparameter_get_tzid(tzid)};
    return EventZone{true, {}};
  }

  // libical counts a time without a known zone as UTC; a floating time is taken back as it stood,
  // an unknown zone's time stays UTC.
  LocalDateTime wallTime(time_t instant) const {
    // With the system in Madrid in winter, a floating 09:00 comes back as 09:00, while 09:00 with
    // an unknown TZID is taken as UTC and becomes 10:00.
    const sys_time<microseconds> moment{seconds{instant}};
    return floating ? LocalDateTime{moment.time_since_epoch()} : localTimeOf(moment);
  }
};

// Times without a zone are counted as UTC; wallTime() relies on this to give floating times back
// unchanged.
time_t instantOf(icaltimetype time) {
  return icaltime_as_timet_with_zone(time, time.zone ? time.zone : icaltimezone_get_utc_timezone());
}

// What collect() needs, passed through libical's void pointer. `zone` and `moved` are borrowed and
// have to outlive the expansion call.
struct Expansion {
  const EventZone* zone;
  const std::set<time_t>* moved;
  std::vector<Occurrence> occurrences;
};

void collect(icalcomponent*, icaltime_span* span, void* data) {
  Expansion& expansion = *static_cast<Expansion*>(data);
  if (expansion.moved->contains(span->start)) return;
  expansion.occurrences.push_back({expansion.zone->wallTime(span->start), (span->end - span->start) / 60});
}

bool repeatsWithinADay(icalcomponent* event) {
  icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  // libical orders its frequencies from secondly, minutely and hourly up to daily, so a smaller
  // value means a shorter interval.
  return rule && icalproperty_get_rrule(rule).freq < ICAL_DAILY_RECURRENCE;
}

using PatternKey =
    std::tuple<std::int64_t, std::int64_t, std::int64_t, std::string, std::string, std::string>;

// Gathers results over many read() calls. The key of the pattern map starts with weekday and start
// minute, so walking the map gives the patterns in the order that the Timetable promises.
class TimetableReader {
 public:
  TimetableReader(std::string_view examWord, std::set<std::pair<std::string, time_t>> moved)
      : examWord_(foldedForMatching(examWord)), moved_(std::move(moved)) {}

  void read(icalcomponent* event);
  Timetable finish();

 private:
  bool isExam(const std::string& summary) const {
    // An empty word would be found in every title, so it marks none.
    return !examWord_.empty() && foldedForMatching(summary).find(examWord_) != std::string::npos;
  }
  void addOccurrences(icalcomponent* event, const EventZone& zone, const std::string& summary);

  std::string examWord_;
  std::set<std::pair<std::string, time_t>> moved_;  // occurrences of a series given as events of their own
  std::map<PatternKey, ClassPattern> patterns_;
  Timetable timetable_;
};

void TimetableReader::read(icalcomponent* event) {
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return;
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start)) return;
  const std::string summary = textOf(icalcomponent_get_summary(event));
  const EventZone zone = EventZone::of(event, start);
  if (!zone.unknownId.empty()) timetable_.unknownZones.push_back(zone.unknownId);
  // An all-day date is taken as written: it has no instant, and going through a zone could move it
  // to a neighbouring day.
  const CalendarDay day =
      dateOnly(start.is_date ? LocalDateTime{local_days{year{start.year} / start.month / start.day}}
                             : zone.wallTime(instantOf(start)));
  const auto skip = [&](SkipReason reason) { timetable_.notImported.push_back({summary, day, reason}); };

  if (start.is_date)
    return isExam(summary) ? timetable_.exams.push_back({summary, day}) : skip(SkipReason::allDay);
  const icaltimetype end = icalcomponent_get_dtend(event);
  if (icaltime_is_null_time(end)) return skip(SkipReason::noEnd);
  // Exams are picked before the checks of length and frequency and are not expanded: an event
  // gives one candidate, on the day of its first start.
  if (isExam(summary)) return timetable_.exams.push_back({summary, day});
  if (instantOf(end) - instantOf(start) >= 24 * 60 * 60) return skip(SkipReason::longerThanADay);
  if (repeatsWithinADay(event)) return skip(SkipReason::tooFrequent);
  addOccurrences(event, zone, summary);
}

void TimetableReader::addOccurrences(icalcomponent* event, const EventZone& zone,
                                     const std::string& summary) {
  const std::string uid = textOf(icalcomponent_get_uid(event));
  // Narrowed to this event's UID, since another series may well have an occurrence at the same
  // instant.
  std::set<time_t> moved;
  for (const auto& [movedUid, instant] : moved_)
    if (movedUid == uid) moved.insert(instant);
  Expansion expansion{&zone, &moved, {}};
  // The window opens a day before the first start and closes 732 days after it, so a weekly rule
  // without an end stops at 105 occurrences.
  icaltimetype from = icalcomponent_get_dtstart(event);
  icaltimetype until = from;
  icaltime_adjust(&from, -1, 0, 0, 0);
  icaltime_adjust(&until, static_cast<int>(kLongestSeries.count()), 0, 0, 0);
  icalcomponent_foreach_recurrence(event, from, until, &collect, &expansion);

  std::string location = textOf(icalcomponent_get_location(event));
  icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY);
  std::string link = url ? textOf(icalproperty_get_url(url)) : std::string();
  // Online classes often carry their address as the place.
  if (link.empty() && location.find("://") != std::string::npos) std::swap(link, location);

  bool crossingListed = false;
  for (const Occurrence& occurrence : expansion.occurrences) {
    const std::int64_t minute = minuteOfDay(occurrence.start);
    // Ending exactly at midnight is allowed: 23:00 for 60 minutes gives 1380 + 60 = 1440. With 90
    // minutes the sum is 1470 and the occurrence is left out.
    if (minute + occurrence.minutes > 24 * 60) {
      // The event is listed once, with the day of the first such occurrence, however many follow.
      if (!std::exchange(crossingListed, true))
        timetable_.notImported.push_back({summary, dateOnly(occurrence.start), SkipReason::crossesMidnight});
      continue;
    }
    const std::int64_t weekday = weekdayOf(occurrence.start);
    // A difference in any of these values makes a pattern of its own. A class fixed at 08:00 UTC,
    // read in Madrid, falls at 09:00 in winter and 10:00 in summer and so gives two patterns.
    ClassPattern& pattern = patterns_[{weekday, minute, occurrence.minutes, summary, location, link}];
    // For a new key operator[] makes an empty pattern with a count of 0; the first occurrence then
    // fills it and starts the count at 1.
    if (pattern.occurrences++ == 0) {
      pattern = ClassPattern{weekday,
                             minute,
                             occurrence.minutes,
                             summary,
                             location,
                             link,
                             1,
                             dateOnly(occurrence.start),
                             dateOnly(occurrence.start)};
    }
    // Several events can feed one pattern, in whatever order the file has them, so a later call
    // may bring an earlier day.
    pattern.firstDay = std::min(pattern.firstDay, dateOnly(occurrence.start));
    pattern.lastDay = std::max(pattern.lastDay, dateOnly(occurrence.start));
  }
}

Timetable TimetableReader::finish() {
  for (auto& [key, pattern] : patterns_) timetable_.patterns.push_back(std::move(pattern));
  // Stable, so exams on the same day keep the order of the file.
  std::ranges::stable_sort(timetable_.exams, {}, &ExamCandidate::day);
  std::ranges::sort(timetable_.unknownZones);
  // unique() drops only equal neighbours, hence the sort before it.
  timetable_.unknownZones.erase(std::unique(timetable_.unknownZones.begin(), timetable_.unknownZones.end()),
                                timetable_.unknownZones.end());
  return std::move(timetable_);
}

// The occurrences of series that the file gives as events of their own (RECURRENCE-ID), by series.
std::set<std::pair<std::string, time_t>> movedOccurrences(icalcomponent* calendar) {
  // The status is not looked at: a single occurrence that is cancelled is in the set as well, and
  // so drops out of its series.
  std::set<std::pair<std::string, time_t>> moved;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    // Read with its zone, as the start is: the plain getter leaves a zone-named time as UTC.
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    if (id)
      moved.emplace(textOf(icalcomponent_get_uid(event)),
                    instantOf(icalproperty_get_datetime_with_component(id, event)));
  }
  return moved;
}

}  // namespace

Timetable readTimetableText(std::string_view text, const std::string& fileName, std::string_view examWord) {
  const ical::Component calendar = parseCalendar(text, fileName);
  if (!icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT))
    throw CalendarFileError(CalendarFileProblem::noEvents, fileName);
  // The set has to be whole before the first read(), as the event for a single occurrence may
  // stand before or after its series in the file.
  TimetableReader reader(examWord, movedOccurrences(calendar.get()));
  for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
    reader.read(event);
  return reader.finish();
}

Timetable readTimetable(const std::filesystem::path& file, std::string_view examWord) {
  const std::string fileName = file.filename().string();
  std::error_code error;
  // The size is asked first, so that a file too large is refused without being loaded.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error)
    throw CalendarFileError(CalendarFileProblem::unreadable, fileName, std::nullopt, error.message());
  if (size > kLargestCalendarFile) throw CalendarFileError(CalendarFileProblem::tooLarge, fileName);
  std::string text;
  try {
    text = readTextFile(file);
  } catch (const StorageError& failure) {
    // Turned into the calendar error, so that callers have one type to catch for a file that
    // cannot be read, with its name in it.
    throw CalendarFileError(CalendarFileProblem::unreadable, fileName, std::nullopt, failure.what());
  }
  return readTimetableText(text, fileName, examWord);
}

std::string_view skipReasonText(SkipReason reason, std::string_view languageCode) {
  switch (reason) {
    case SkipReason::allDay:
      return pick(languageCode, "All-day event", "Evento de todo el día");
    case SkipReason::longerThanADay:
      return pick(languageCode, "Longer than a day", "Dura más de un día");
    case SkipReason::crossesMidnight:
      return pick(languageCode, "Goes past midnight", "Pasa de la medianoche");
    case SkipReason::noEnd:
      return pick(languageCode, "No end time", "Sin hora de fin");
    case SkipReason::tooFrequent:
      return pick(languageCode, "Repeats more than once a day", "Se repite más de una vez al día");
  }
  return {};
}

}  // namespace orvane
