/*
 * Checks, copies and stores a class meeting that recurs on one weekday, with its time held as a
 * start minute and a length. fromJson does not call validate, so a caller that relies on the
 * ranges checked there has to call it after reading.
 */
#include "models/class_meeting.h"

#include "models/copy_with.h"
#include "models/course.h"
#include "models/errors.h"
#include "models/json_fields.h"

namespace orvane {

void ClassMeeting::validate() const {
  if (weekday < 1 || weekday > 7) throw ArgumentError("Pick a weekday");
  if (startMinute < 0 || startMinute > 1439) throw ArgumentError("Start time must be within the day");
  if (durationMinutes < 1) throw ArgumentError("Class length must be above 0");
  // Ending exactly at midnight is allowed: 1380 + 60 = 1440 passes, 1380 + 61 throws. A valid
  // meeting therefore stays within one day, and occursOn needs to compare only one weekday.
  if (startMinute + durationMinutes > 1440) throw ArgumentError("The class runs past midnight");
}

ClassMeeting ClassMeeting::withId(std::int64_t newId) const {
  return copyWith(*this, &ClassMeeting::id, newId);
}

ClassMeeting ClassMeeting::withCourseId(std::int64_t newCourseId) const {
  return copyWith(*this, &ClassMeeting::courseId, newCourseId);
}

bool ClassMeeting::occursOn(const Course& course, LocalDateTime day) const {
  return weekday == weekdayOf(day) && course.isActiveOn(day);
}

Json ClassMeeting::toJson() const {
  return Json{{"id", id},
              {"courseId", courseId},
              {"weekday", weekday},
              {"startMinute", startMinute},
              {"durationMinutes", durationMinutes},
              {"label", label},
              {"location", location},
              {"link", link}};
}

ClassMeeting ClassMeeting::fromJson(const Json& json) {
  json::requireObject(json, "class meeting");
  ClassMeeting meeting;
  meeting.id = json::requireId(json, "id");
  meeting.courseId = json::requireId(json, "courseId");
  meeting.weekday = json::requireInt(json, "weekday");
  meeting.startMinute = json::requireInt(json, "startMinute");
  meeting.durationMinutes = json::requireInt(json, "durationMinutes");
  // The default label is fixed text that does not go through a catalogue, so it is the same in
  // each interface language.
  meeting.label = json::optionalText(json, "label").value_or("Lecture");
  meeting.location = json::optionalText(json, "location").value_or("");
  meeting.link = json::optionalText(json, "link").value_or("");
  return meeting;
}

}  // namespace orvane
