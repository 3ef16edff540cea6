#pragma once

#include <cstdint>
#include <string>

#include "models/calendar.h"
#include "models/enums.h"
#include "models/json_value.h"

namespace orvane {

// How many colours tell courses apart; a course's colour index picks one of them.
inline constexpr std::int64_t kCourseColorCount = 8;

// A course of the term.
struct Course {
  std::int64_t id = 0;
  std::string name;
  std::int64_t colorIndex = 0;
  double credits = 0;
  std::int64_t lecturesPerWeek = 0;
  double weeklyLectureHours = 0;
  double weeklyStudyHours = 0;
  CalendarDay startDate;
  CalendarDay endDate;  // inclusive
  CourseOrigin origin = CourseOrigin::created;

  // Raises ArgumentError with the first rule that fails.
  void validate() const;

  Course withId(std::int64_t newId) const;
  Course withOrigin(CourseOrigin newOrigin) const;

  bool isActiveOn(LocalDateTime day) const;
  // Study hours as whole minutes, halves away from zero.
  std::int64_t weeklyStudyMinutes() const;

  // The same values throughout, id included.
  bool operator==(const Course&) const = default;

  Json toJson() const;
  static Course fromJson(const Json& json);
};

}  // namespace orvane
