#pragma once
// One calendar component per record: sessions and class meetings as events, exams as all-day events,
// open tasks as to-dos. Each carries its UID; the stamps of its revision are added by the export.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "calendar_files/calendar_content.h"
#include "calendar_files/ical_handle.h"
#include "i18n/catalogue.h"

namespace orvane {

// A file for reading leaves done tasks out; a calendar kept in step with the tasks marks them done.
enum class CompletedTasks { leftOut, marked };

// What every component of one export shares.
class CalendarEvents {
 public:
  // `zoneId`: the TZID of every timed value, or none for floating local times.
  CalendarEvents(const CalendarContent& content, std::optional<std::string> zoneId,
                 CompletedTasks completedTasks = CompletedTasks::leftOut);

  // Each is empty when the record is not written: a skipped session, a record whose course is gone,
  // a meeting that never falls within its course's days, a completed task left out.
  ical::Component session(const StudySession& session) const;
  ical::Component classMeeting(const ClassMeeting& meeting) const;
  ical::Component exam(const Exam& exam) const;
  ical::Component task(const PlannerTask& task) const;

 private:
  std::string uid(std::string_view kind, std::int64_t id) const;
  icalproperty* start(CalendarDay day, std::int64_t minute) const;
  icalproperty* end(CalendarDay day, std::int64_t minute) const;
  // The weekly rule's last start, in UTC when the times have a zone (as the standard asks).
  icaltimetype until(CalendarDay day, std::int64_t minute) const;
  void addAlarm(icalcomponent* component, std::int64_t minutesBefore, std::string_view text,
                bool beforeEnd) const;

  const CalendarContent& content_;
  Catalogue catalogue_;
  std::optional<std::string> zoneId_;
  CompletedTasks completedTasks_;
  icaltimezone* zone_ = nullptr;
  std::unordered_map<std::int64_t, const Course*> courses_;
  std::unordered_map<std::int64_t, const Topic*> topics_;
};

// The UID of a record of a data set: the same in every export, different in every data set.
std::string eventUid(std::string_view kind, std::int64_t id, std::string_view dataSetId);

// The record an event id of the data set names: its kind ("session", "class", "exam", "task") and id;
// none for an id of another data set or of another program.
struct EventRecord {
  std::string kind;
  std::int64_t id = 0;
};
std::optional<EventRecord> recordOfEventUid(std::string_view uid, std::string_view dataSetId);
// Whether `uid` is an event id of this program, of any data set.
bool isPlannerUid(std::string_view uid);

// A meeting link as the class card opens it: trimmed, and "https://" before one without a scheme.
std::string normalizedLink(std::string_view raw);

}  // namespace orvane
