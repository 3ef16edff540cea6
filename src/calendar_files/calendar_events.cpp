/*
 * Turns single planner records into libical components and builds and parses the UIDs that tie
 * those components back to their records. CalendarEvents indexes courses and topics by id once;
 * each record method then looks up what it needs, returns null if the record is not to be written,
 * and otherwise adds properties to a component from newComponent. Times pass through shared
 * helpers, so that starts, ends and due times carry the same zone, or none. The UID functions
 * stand alone and depend on one common format.
 */
#include "calendar_files/calendar_events.h"

#include <charconv>

#include "calendar_files/calendar_texts.h"
#include "calendar_files/ical_values.h"
#include "models/text.h"

namespace orvane {
namespace {

using namespace std::chrono;
namespace texts = calendar_texts;

constexpr std::string_view kUidDomain = "@orvane-study";

std::string title(std::string_view course, std::string_view what) {
  return what.empty() ? std::string(course)
                      : std::string(course) + std::string(texts::kTitleSeparator) + std::string(what);
}

// Returns a raw pointer that the caller must own; the record methods wrap it in ical::Component at
// once. Added properties belong to the component and are freed with it.
icalcomponent* newComponent(icalcomponent_kind kind, const std::string& uid, const std::string& summary,
                            std::string_view category) {
  icalcomponent* component = icalcomponent_new(kind);
  icalcomponent_add_property(component, icalproperty_new_uid(uid.c_str()));
  icalcomponent_add_property(component, icalproperty_new_summary(summary.c_str()));
  icalcomponent_add_property(component, icalproperty_new_categories(std::string(category).c_str()));
  return component;
}

}  // namespace

std::string eventUid(std::string_view kind, std::int64_t id, std::string_view dataSetId) {
  return std::string(kind) + "-" + std::to_string(id) + "-" + std::string(dataSetId) +
         std::string(kUidDomain);
}

bool isPlannerUid(std::string_view uid) {
  return uid.ends_with(kUidDomain);
}

// Undoes eventUid from the right. For "exam-7-ab@orvane-study" and data set "ab", removing the
// tail leaves "exam-7", and the last dash splits it into "exam" and 7. The tail goes first, so a
// data set id may itself contain dashes. The kind is not checked against the known ones.
std::optional<EventRecord> recordOfEventUid(std::string_view uid, std::string_view dataSetId) {
  const std::string tail = "-" + std::string(dataSetId) + std::string(kUidDomain);
  if (dataSetId.empty() || !uid.ends_with(tail)) return std::nullopt;
  const std::string_view head = uid.substr(0, uid.size() - tail.size());
  const auto dash = head.rfind('-');
  if (dash == std::string_view::npos) return std::nullopt;
  EventRecord record{std::string(head.substr(0, dash)), 0};
  const std::string_view digits = head.substr(dash + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), record.id);
  // The whole rest must be a number: "7x" stops early at the x, and a value too large for 64 bits
  // sets the error.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return record;
}

std::string normalizedLink(std::string_view raw) {
  std::string link = trimmed(raw);
  if (link.empty() || link.find("://") != std::string::npos) return link;
  return "https://" + link;
}

// Keeps a reference to `content` and pointers into its course and topic lists, so `content` must
// outlive this object and its lists must not be replaced meanwhile. If an id occurs twice, emplace
// keeps the first record.
CalendarEvents::CalendarEvents(const CalendarContent& content, std::optional<std::string> zoneId,
                               CompletedTasks completedTasks)
    : content_(content), catalogue_(content.languageCode), zoneId_(std::move(zoneId)), completedTasks_(completedTasks) {
  if (zoneId_) zone_ = icaltimezone_get_builtin_timezone(zoneId_->c_str());
  for (const Course& course : *content.courses) courses_.emplace(course.id, &course);
  for (const Topic& topic : *content.topics) topics_.emplace(topic.id, &topic);
}

std::string CalendarEvents::uid(std::string_view kind, std::int64_t id) const {
  return eventUid(kind, id, content_.dataSetId);
}

icalproperty* CalendarEvents::start(CalendarDay day, std::int64_t minute) const {
  return ical::inZone(icalproperty_new_dtstart(ical::localTime(day, minute)), zoneId_);
}

icalproperty* CalendarEvents::end(CalendarDay day, std::int64_t minute) const {
  return ical::inZone(icalproperty_new_dtend(ical::localTime(day, minute)), zoneId_);
}

icaltimetype CalendarEvents::until(CalendarDay day, std::int64_t minute) const {
  icaltimetype last = ical::localTime(day, minute);
  // The conversion shifts only the clock fields, so the zone is set separately to mark the value
  // as UTC: 10:00 at one hour ahead of UTC becomes 09:00 UTC. Without a zone the value stays
  // floating, like the starts.
  if (zone_) icaltimezone_convert_time(&last, zone_, icaltimezone_get_utc_timezone());
  if (zone_) last.zone = icaltimezone_get_utc_timezone();
  return last;
}

void CalendarEvents::addAlarm(icalcomponent* component, std::int64_t minutesBefore, std::string_view text,
                              bool beforeEnd) const {
  icalcomponent* alarm = icalcomponent_new_valarm();
  icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
  icaltriggertype trigger{};
  // A null time makes libical write the duration instead. It is negative to fire beforehand: 30
  // minutes give -1800 seconds.
  trigger.time = icaltime_null_time();
  trigger.duration = icaldurationtype_from_int(-static_cast<int>(minutesBefore * 60));
  icalproperty* triggerProperty = icalproperty_new_trigger(trigger);
  // A to-do has no start; its reminder counts back from when it is due.
  if (beforeEnd) icalproperty_add_parameter(triggerProperty, icalparameter_new_related(ICAL_RELATED_END));
  icalcomponent_add_property(alarm, triggerProperty);
  icalcomponent_add_property(alarm, icalproperty_new_description(std::string(text).c_str()));
  icalcomponent_add_component(component, alarm);
}

ical::Component CalendarEvents::session(const StudySession& session) const {
  const auto course = courses_.find(session.courseId);
  if (session.status == SessionStatus::skipped || course == courses_.end()) return nullptr;
  // A session without a topic and one whose topic is gone both end up at end(), and the title is
  // then the course name alone.
  const auto topic = session.topicId ? topics_.find(*session.topicId) : topics_.end();
  const std::string summary =
      title(course->second->name, topic == topics_.end() ? std::string_view() : topic->second->name);
  const std::string_view category = session.type == SessionType::review
                                        ? texts::reviewCategory(catalogue_)
                                        : texts::studyCategory(catalogue_);
  ical::Component event(newComponent(ICAL_VEVENT_COMPONENT, uid("session", session.id), summary, category));
  icalcomponent_add_property(event.get(), start(session.date, session.startMinute));
  // The end may lie past midnight: a start at minute 1380 lasting 90 minutes passes minute 1470
  // with the same date.
  icalcomponent_add_property(event.get(), end(session.date, session.startMinute + session.durationMinutes));
  if (session.status == SessionStatus::done)
    icalcomponent_add_property(event.get(), icalproperty_new_description(
                                                std::string(texts::doneNote(catalogue_)).c_str()));
  if (session.status == SessionStatus::planned && content_.remindersOn)
    addAlarm(event.get(), content_.settings.reminderMinutesBefore, summary, false);
  return event;
}

ical::Component CalendarEvents::classMeeting(const ClassMeeting& meeting) const {
  const auto course = courses_.find(meeting.courseId);
  if (course == courses_.end()) return nullptr;
  const Course& owner = *course->second;
  // Day 7 becomes 0, which is Sunday for chrono; 1 to 6 stay Monday to Saturday.
  const weekday wanted{static_cast<unsigned>(meeting.weekday % 7)};
  // Subtracting weekdays wraps around to 0 to 6 days, so the first meeting is never before the
  // course starts. From a Wednesday start, a Monday meeting is 5 days later.
  const CalendarDay first = owner.startDate + (wanted - weekday{owner.startDate});
  if (first > owner.endDate) return nullptr;
  // The check above keeps the difference from being negative, so the division rounds down to whole
  // weeks: 24 days give 3 weeks, and the last meeting is 21 days after the first.
  const CalendarDay last = first + weeks{(owner.endDate - first).count() / 7};

  ical::Component event(newComponent(ICAL_VEVENT_COMPONENT, uid("class", meeting.id),
                                     title(owner.name, meeting.label),
                                     texts::classCategory(catalogue_)));
  icalcomponent_add_property(event.get(), start(first, meeting.startMinute));
  icalcomponent_add_property(event.get(), end(first, meeting.startMinute + meeting.durationMinutes));
  icalrecurrencetype rule;
  icalrecurrencetype_clear(&rule);
  rule.freq = ICAL_WEEKLY_RECURRENCE;
  // The limit is inclusive and compared with starts, so it carries the meeting's start time;
  // midnight of that day would drop the last meeting.
  rule.until = until(last, meeting.startMinute);
  icalcomponent_add_property(event.get(), icalproperty_new_rrule(rule));
  if (!isBlank(meeting.location))
    icalcomponent_add_property(event.get(), icalproperty_new_location(trimmed(meeting.location).c_str()));
  if (const std::string link = normalizedLink(meeting.link); !link.empty())
    icalcomponent_add_property(event.get(), icalproperty_new_url(link.c_str()));
  return event;
}

ical::Component CalendarEvents::exam(const Exam& exam) const {
  const auto course = courses_.find(exam.courseId);
  if (course == courses_.end()) return nullptr;
  ical::Component event(newComponent(ICAL_VEVENT_COMPONENT, uid("exam", exam.id),
                                     title(course->second->name, exam.name),
                                     texts::examCategory(catalogue_)));
  icalcomponent_add_property(event.get(), icalproperty_new_dtstart(ical::date(exam.date)));
  // The end date of an all-day event is exclusive, so an exam on the 10th ends on the 11th.
  icalcomponent_add_property(event.get(), icalproperty_new_dtend(ical::date(exam.date + days{1})));
  icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return event;
}

ical::Component CalendarEvents::task(const PlannerTask& task) const {
  if (task.completedAt && completedTasks_ == CompletedTasks::leftOut) return nullptr;
  ical::Component todo(newComponent(ICAL_VTODO_COMPONENT, uid("task", task.id), task.title,
                                    texts::taskCategory(catalogue_)));
  icalcomponent_add_property(todo.get(),
                             ical::inZone(icalproperty_new_due(ical::localTime(task.dueAt)), zoneId_));
  if (!task.notes.empty())
    icalcomponent_add_property(todo.get(), icalproperty_new_description(task.notes.c_str()));
  if (task.completedAt) {
    icalcomponent_add_property(todo.get(), icalproperty_new_status(ICAL_STATUS_COMPLETED));
    icalcomponent_add_property(
        todo.get(), icalproperty_new_completed(ical::utcTime(ical::secondsSinceEpoch(*task.completedAt))));
  } else if (task.reminderMinutesBefore && content_.remindersOn) {
    // Only open tasks get a reminder, with their own lead time rather than the one in the settings
    // that sessions use.
    addAlarm(todo.get(), *task.reminderMinutesBefore, task.title, true);
  }
  return todo;
}

}  // namespace orvane
