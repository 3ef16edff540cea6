/*
 * Turns the events of a calendar file into weekly class patterns, exam candidates and a list of
 * skipped events with reasons. The text is parsed, zones too costly to follow are dropped, and the
 * instants replaced by a RECURRENCE-ID are gathered before any event is read. One TimetableReader
 * then takes each event in turn: it sets exams and unsuitable events apart, and folds the
 * occurrences of the rest into patterns keyed by weekday, time, length and texts. The expansion
 * budget and the results are shared by all events of the file, and finish() hands the results over
 * once at the end.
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
#include "calendar_files/event_occurrences.h"
#include "calendar_files/zone_rules.h"
#include "i18n/catalogue.h"
#include "i18n/text_folding.h"
#include "models/errors.h"
#include "models/text.h"

namespace orvane {
namespace {

using namespace std::chrono;

// What one file may make the reader follow; beyond it the further events are left out. A term of
// forty courses with five weekly classes each has a fifth of the occurrences and of the rules.
constexpr ExpansionBudget kFileBudget{.occurrences = 100'000, .rules = 1'000};
constexpr std::int64_t kSecondsInADay = 24 * 60 * 60;

// A null value, as for a property the event lacks, becomes empty text, so callers can compare it
// or use it as a key without a check.
std::string textOf(const char* value) {
  return value ? validUtf8(trimmed(value)) : std::string();
}

// How an event's times become local wall times.
struct EventZone {
  bool floating = false;  // no zone: the times are wall times as they stand
  std::string unknownId;  // a TZID that neither the file nor the time-zone database defines

  // A start that libical gave a zone, or that is in UTC, needs no special handling. A TZID without
  // a resolved zone is unknown, and a time with neither is floating.
  static EventZone of(icalcomponent* event, icaltimetype start) {
    icalproperty* property = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalparameter* tzid =
        property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    if (start.zone || icaltime_is_utc(start)) return {};
    if (tzid) return EventZone{false, textOf(icalparameter_get_tzid(tzid))};
    return EventZone{true, {}};
  }

  // libical counts a time without a known zone as UTC; a floating time is taken back as it stood,
  // an unknown zone's time stays UTC.
  LocalDateTime wallTime(time_t instant) const {
    // A floating 09:00 was reckoned as 09:00 UTC, so reading the instant's own clock gives 09:00
    // back; converting it would shift the class by the local offset.
    const sys_time<microseconds> moment{seconds{instant}};
    return floating ? LocalDateTime{moment.time_since_epoch()} : localTimeOf(moment);
  }
};

// The event's length in seconds: from DTEND, else from DURATION; none without either, or when the
// end is not after the start.
std::optional<std::int64_t> lengthOf(icalcomponent* event, const icaltimetype& start) {
  // A DTEND decides alone: when it is unsound or not after the start, DURATION is not tried.
  if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    icaltimetype time = icalproperty_get_datetime_with_component(end, event);
    // An end without a zone is read in the start's zone; otherwise the offset between that zone
    // and UTC would enter the length.
    if (!time.zone && !icaltime_is_utc(time)) time.zone = start.zone;
    if (!isSoundTime(time)) return std::nullopt;
    const std::int64_t length = instantOf(time) - instantOf(start);
    return length > 0 ? std::optional(length) : std::nullopt;
  }
  if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
    // Summed here in 64 bits: libical's own sum of a duration of millions of weeks overflows.
    const icaldurationtype d = icalproperty_get_duration(duration);
    // PT1H30M gives 1 * 3600 + 30 * 60 = 5400 seconds. The sign is kept apart in is_neg, so it is
    // tested separately below.
    const std::int64_t length = ((std::int64_t{d.weeks} * 7 + d.days) * 24 + d.hours) * 3600 +
                                std::int64_t{d.minutes} * 60 + d.seconds;
    return length > 0 && !d.is_neg ? std::optional(length) : std::nullopt;
  }
  return std::nullopt;
}

using PatternKey =
    std::tuple<std::int64_t, std::int64_t, std::int64_t, std::string, std::string, std::string>;

// Holds the state of one file: read() is called for each event, then finish() once, which moves
// the results out.
class TimetableReader {
 public:
  TimetableReader(std::string_view examWord, MovedOccurrences moved)
      : examWord_(foldedForMatching(examWord)), moved_(std::move(moved)) {}

  void read(icalcomponent* event);
  Timetable finish();

 private:
  bool isExam(const std::string& summary) const {
    // An empty exam word marks nothing; without this test it would be found in every title.
    return !examWord_.empty() && foldedForMatching(summary).find(examWord_) != std::string::npos;
  }
  void addOccurrences(icalcomponent* event, const EventZone& zone, const std::string& summary,
                      const std::vector<std::time_t>& starts, std::int64_t minutes);

  std::string examWord_;
  MovedOccurrences moved_;
  ExpansionBudget budget_ = kFileBudget;
  // Ordered by key, whose first parts are weekday and start minute, so walking the map gives the
  // order the timetable promises.
  std::map<PatternKey, ClassPattern> patterns_;
  Timetable timetable_;
};

// Puts one event in its place; the order of the tests decides which. Cancelled events and those
// without a start leave no trace, while later refusals are listed with a reason.
void TimetableReader::read(icalcomponent* event) {
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return;
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start)) return;
  const std::string summary = textOf(icalcomponent_get_summary(event));
  // Must come before the date's fields and its instant are used below, as those need a real date.
  // The entry has no day for the same reason.
  if (!isSoundTime(start))
    return timetable_.notImported.push_back({summary, std::nullopt, SkipReason::dateOutOfRange});
  const EventZone zone = EventZone::of(event, start);
  if (!zone.unknownId.empty()) timetable_.unknownZones.push_back(zone.unknownId);
  // An all-day start is built from its date fields alone, since converting it through an instant
  // could move it to a neighbouring day.
  const CalendarDay day =
      dateOnly(start.is_date ? LocalDateTime{local_days{year{start.year} / start.month / start.day}}
                             : zone.wallTime(instantOf(start)));
  const auto skip = [&](SkipReason reason) { timetable_.notImported.push_back({summary, day, reason}); };

  if (start.is_date)
    return isExam(summary) ? timetable_.exams.push_back({summary, day}) : skip(SkipReason::allDay);
  // Tested before the length and the recurrence, so an exam needs no end, and a recurring one
  // gives a single candidate on its first day.
  if (isExam(summary)) return timetable_.exams.push_back({summary, day});
  const std::optional<std::int64_t> length = lengthOf(event, start);
  // Less than a minute is no class either: a meeting lasts whole minutes.
  if (!length || *length < 60) return skip(SkipReason::noEnd);
  // Exactly 24 hours is refused as well.
  if (*length >= kSecondsInADay) return skip(SkipReason::longerThanADay);
  // Finds the instants that events of the same UID replace, so that occurrencesOf knows of them
  // when it expands the series. The key must be made with textOf, as it is in movedOccurrences.
  const auto moved = moved_.find(textOf(icalcomponent_get_uid(event)));
  const EventOccurrences found =
      occurrencesOf(event, moved == moved_.end() ? std::set<std::time_t>{} : moved->second, budget_);
  // A refusal drops the whole event; no part of its occurrences is added.
  if (found.refused) return skip(*found.refused);
  // Leftover seconds are cut off: 5430 seconds count as 90 minutes.
  addOccurrences(event, zone, summary, found.starts, *length / 60);
}

void TimetableReader::addOccurrences(icalcomponent* event, const EventZone& zone, const std::string& summary,
                                     const std::vector<std::time_t>& starts, std::int64_t minutes) {
  std::string location = textOf(icalcomponent_get_location(event));
  icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY);
  std::string link = url ? textOf(icalproperty_get_url(url)) : std::string();
  // Online classes often carry their address as the place.
  if (link.empty() && location.find("://") != std::string::npos) std::swap(link, location);

  // A series that crosses midnight every week is listed once, with the first such day, and not
  // once per occurrence.
  bool crossingListed = false;
  for (const std::time_t instant : starts) {
    const LocalDateTime start = zone.wallTime(instant);
    const std::int64_t minute = minuteOfDay(start);
    // Tested per occurrence, because the local start may differ between them. A class of 90
    // minutes from 22:30 ends at 1350 + 90 = 1440 and stays; from 23:00 it reaches 1470 and is
    // left out.
    if (minute + minutes > 24 * 60) {
      if (!std::exchange(crossingListed, true))
        timetable_.notImported.push_back({summary, dateOnly(start), SkipReason::crossesMidnight});
      continue;
    }
    const std::int64_t weekday = weekdayOf(start);
    ClassPattern& pattern = patterns_[{weekday, minute, minutes, summary, location, link}];
    // A new key yields an empty pattern with a count of 0, which is then filled whole with a count
    // of 1. Later occurrences, also from other events with the same key, only raise the count.
    if (pattern.occurrences++ == 0)
      pattern = ClassPattern{weekday, minute, minutes,         summary,        location,
                             link,    1,      dateOnly(start), dateOnly(start)};
    // Widened both ways, since a later event may add earlier days to the same pattern.
    pattern.firstDay = std::min(pattern.firstDay, dateOnly(start));
    pattern.lastDay = std::max(pattern.lastDay, dateOnly(start));
  }
}

Timetable TimetableReader::finish() {
  for (auto& [key, pattern] : patterns_) timetable_.patterns.push_back(std::move(pattern));
  // Stable, so exams on the same day keep the order of the file.
  std::ranges::stable_sort(timetable_.exams, {}, &ExamCandidate::day);
  // Sorted first because std::unique removes only equal neighbours.
  std::ranges::sort(timetable_.unknownZones);
  timetable_.unknownZones.erase(std::unique(timetable_.unknownZones.begin(), timetable_.unknownZones.end()),
                                timetable_.unknownZones.end());
  return std::move(timetable_);
}

// Collects, by UID, the original starts that single events replace. It runs over the whole
// calendar beforehand, as a replacement may stand before or after its series.
MovedOccurrences movedOccurrences(icalcomponent* calendar) {
  MovedOccurrences moved;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    // Read with its zone, as the start is: the plain getter leaves a zone-named time as UTC.
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    if (!id) continue;
    const icaltimetype time = icalproperty_get_datetime_with_component(id, event);
    if (isSoundTime(time)) moved[textOf(icalcomponent_get_uid(event))].insert(instantOf(time));
  }
  return moved;
}

}  // namespace

Timetable readTimetableText(std::string_view text, const std::string& fileName, std::string_view examWord) {
  const ical::Component calendar = parseCalendar(text, fileName);
  if (!icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT))
    throw CalendarFileError(CalendarFileProblem::noEvents, fileName);
  // Comes before anything reckons an instant, since that is when libical would follow a zone's
  // rules.
  dropUnboundedZones(calendar.get());
  TimetableReader reader(examWord, movedOccurrences(calendar.get()));
  // libical keeps the place of this walk in the calendar itself, so nothing called from the loop
  // may walk the calendar's components.
  for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
    reader.read(event);
  return reader.finish();
}

Timetable readTimetable(const std::filesystem::path& file, std::string_view examWord) {
  // Errors carry only the file's name, without its folders.
  const std::string fileName = file.filename().string();
  std::string text;
  try {
    text = readTextFile(file, kLargestCalendarFile);
  } catch (const FileRefusedError& refused) {
    // Any refusal other than for size is reported as not being a regular file.
    throw CalendarFileError(refused.reason() == FileRefusedError::Reason::tooLarge
                                ? CalendarFileProblem::tooLarge
                                : CalendarFileProblem::notARegularFile,
                            fileName);
  } catch (const StorageError& failure) {
    throw CalendarFileError(CalendarFileProblem::unreadable, fileName, std::nullopt, failure.what());
  }
  return readTimetableText(text, fileName, examWord);
}

std::string_view skipReasonText(SkipReason reason, const Catalogue& texts) {
  switch (reason) {
    case SkipReason::allDay:
      return texts.i18n("All-day event");
    case SkipReason::longerThanADay:
      return texts.i18n("Longer than a day");
    case SkipReason::crossesMidnight:
      return texts.i18n("Goes past midnight");
    case SkipReason::noEnd:
      return texts.i18n("No end time");
    case SkipReason::tooFrequent:
      return texts.i18n("Repeats more than once a day");
    case SkipReason::tooManyOccurrences:
      return texts.i18n("Too many occurrences");
    case SkipReason::dateOutOfRange:
      return texts.i18n("Date out of range");
  }
  // Reached only by a value outside the enumeration. With no default case, compilers can warn when
  // a new reason lacks its text.
  return {};
}

}  // namespace orvane
