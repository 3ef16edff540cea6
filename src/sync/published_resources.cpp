/*
 * Builds one component per record with its digest in the constructor, and renders any of them in
 * text() on clones of the frame and the component, so the stored ones take on no stamp or phone
 * property and can be rendered again.
 */
#include "sync/published_resources.h"

#include "calendar_files/calendar_events.h"
#include "calendar_files/calendar_frame.h"
#include "sync/kept_properties.h"

namespace orvane {

PublishedCalendar::PublishedCalendar(const CalendarContent& content, LocalDateTime now) {
  const std::optional<std::string> zoneId = writtenZone(content);
  frame_ = newCalendar(zoneId, earliestDay(content, dateOnly(now)));
  const CalendarEvents events(content, zoneId, CompletedTasks::marked);
  const auto add = [this](ical::Component component) {
    if (!component) return;
    // The digest is taken before any stamp is added, so a new revision alone leaves it unchanged.
    const std::string text = ical::textOf(component.get());
    resources_.push_back(
        PublishedResource{icalcomponent_get_uid(component.get()), contentDigest(text), std::move(component)});
  };
  // With today 29 March this is 1 March, and a session dated that very day is still included.
  const CalendarDay firstDay = dateOnly(now) - kPublishedPast;
  for (const StudySession& session : *content.sessions)
    if (session.date >= firstDay) add(events.session(session));
  for (const ClassMeeting& meeting : *content.classMeetings) add(events.classMeeting(meeting));
  for (const Exam& exam : *content.exams) add(events.exam(exam));
  for (const PlannerTask& task : *content.tasks) add(events.task(task));
}

std::string PublishedCalendar::text(const PublishedResource& resource, const EventStamp& stamp,
                                    std::string_view lastCopy) const {
  const ical::Component calendar(icalcomponent_new_clone(frame_.get()));
  icalcomponent* component = icalcomponent_new_clone(resource.component.get());
  addRevision(component, stamp);
  // Comes after our own properties are in place, because those already present win over the
  // phone's.
  keepTheirProperties(component, lastCopy);
  // The calendar takes ownership of the raw clone here.
  icalcomponent_add_component(calendar.get(), component);
  return ical::textOf(calendar.get());
}

}  // namespace orvane
