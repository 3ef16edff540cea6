/*
 * Checks a course's fields, copies it with one field replaced, answers whether it runs on a day,
 * and converts it to and from JSON. The copying methods leave the original untouched and check
 * nothing. Reading raises on missing or mistyped values but applies none of the range rules, so a
 * course just read may still fail validate().
 */
#include "models/course.h"

#include <algorithm>
#include <cmath>

#include "models/copy_with.h"
#include "models/errors.h"
#include "models/json_fields.h"
#include "models/text.h"

namespace orvane {

// Rules run from top to bottom and the first one broken is thrown. The finite checks matter
// because NaN compares false with everything: credits of NaN would slip past `credits <= 0` alone.
// A start date equal to the end date passes, giving a one-day course.
void Course::validate() const {
  if (isBlank(name)) throw ArgumentError("Course name cannot be empty");
  if (!std::isfinite(credits) || credits <= 0)
    throw ArgumentError("Credits must be a finite positive number");
  if (lecturesPerWeek < 0) throw ArgumentError("Lectures per week cannot be negative");
  if (!std::isfinite(weeklyLectureHours) || weeklyLectureHours < 0)
    throw ArgumentError("Lecture hours must be a finite non-negative number");
  if (!std::isfinite(weeklyStudyHours) || weeklyStudyHours <= 0)
    throw ArgumentError("Weekly study hours must be a finite positive number");
  if (endDate < startDate) throw ArgumentError("End date must be after the start date");
  // The editor only offers these; a stored index past them would name no colour of its own.
  if (colorIndex < 0 || colorIndex >= kCourseColorCount)
    throw ArgumentError("colorIndex",
                        "must pick one of the " + std::to_string(kCourseColorCount) + " course colours",
                        colorIndex);
}

Course Course::withId(std::int64_t newId) const {
  return copyWith(*this, &Course::id, newId);
}

Course Course::withOrigin(CourseOrigin newOrigin) const {
  return copyWith(*this, &Course::origin, newOrigin);
}

// The time of day is dropped first, so an afternoon moment on the last day still counts as within
// the course.
bool Course::isActiveOn(LocalDateTime day) const {
  const CalendarDay d = dateOnly(day);
  return d >= startDate && d <= endDate;
}

std::int64_t Course::weeklyStudyMinutes() const {
  // A restored backup may carry absurd hours; saturate rather than let the conversion overflow.
  constexpr double kLimit = 9.2e18;
  if (std::isnan(weeklyStudyHours)) return 0;
  // 1.375 hours give 82.5 and so 83 minutes. The limit lies just under 2^63, so even infinite
  // hours convert to a valid integer; clamping cannot tame NaN, which is why it returns earlier.
  return std::llround(std::clamp(weeklyStudyHours * 60, -kLimit, kLimit));
}

Json Course::toJson() const {
  return Json{{"id", id},
              {"name", name},
              {"colorIndex", colorIndex},
              {"credits", credits},
              {"lecturesPerWeek", lecturesPerWeek},
              {"weeklyLectureHours", weeklyLectureHours},
              {"weeklyStudyHours", weeklyStudyHours},
              {"startDate", json::date(startDate)},
              {"endDate", json::date(endDate)},
              {"origin", nameOf(origin)}};
}

Course Course::fromJson(const Json& json) {
  json::requireObject(json, "course");
  Course course;
  course.id = json::requireId(json, "id");
  course.name = json::requireText(json, "name");
  course.colorIndex = json::optionalInt(json, "colorIndex").value_or(0);
  course.credits = json::requireReal(json, "credits");
  course.lecturesPerWeek = json::optionalInt(json, "lecturesPerWeek").value_or(0);
  // Older files stored hours per credit instead of weekly hours.
  const auto classPerCredit = json::optionalReal(json, "classHoursPerCredit");
  const auto studyPerCredit = json::optionalReal(json, "selfStudyHoursPerCredit");
  // Credits must already be read here. With 3 credits and no hour fields at all, this gives 3
  // lecture hours and 6 study hours; a classHoursPerCredit of 1.5 makes the lecture hours 4.5. A
  // stored weekly value wins over both.
  course.weeklyLectureHours =
      json::optionalReal(json, "weeklyLectureHours").value_or(course.credits * classPerCredit.value_or(1));
  course.weeklyStudyHours =
      json::optionalReal(json, "weeklyStudyHours").value_or(course.credits * studyPerCredit.value_or(2));
  course.startDate = json::requireDay(json, "startDate");
  course.endDate = json::requireDay(json, "endDate");
  course.origin = courseOriginByName(json::optionalText(json, "origin").value_or("created"));
  return course;
}

}  // namespace orvane
