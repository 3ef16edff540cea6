#pragma once

#include <cstdint>
#include <string>

#include "models/calendar.h"
#include "models/json_value.h"

namespace orvane {

struct Course;

// A weekly recurring class of a course.
struct ClassMeeting {
  std::int64_t id = 0;
  std::int64_t courseId = 0;
  std::int64_t weekday = 1;  // 1 = Monday … 7 = Sunday
  std::int64_t startMinute = 0;
  std::int64_t durationMinutes = 0;
  std::string label = "Lecture";
  std::string location;
  std::string link;

  // Raises ArgumentError unless it meets on a weekday 1–7, starts within the day, lasts a minute or
  // more and ends by midnight.
  void validate() const;

  ClassMeeting withId(std::int64_t newId) const;
  ClassMeeting withCourseId(std::int64_t newCourseId) const;

  // Whether the meeting takes place on `day` while `course` (the meeting's own) runs.
  bool occursOn(const Course& course, LocalDateTime day) const;

  // The same values throughout, id included.
  bool operator==(const ClassMeeting&) const = default;

  Json toJson() const;
  static ClassMeeting fromJson(const Json& json);
};

}  // namespace orvane
