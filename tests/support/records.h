/*
 * Each builder fills one record with fixed values and takes as parameters what tests usually vary;
 * the result is returned by value, so a test can change its fields before using it. Records are
 * tied together only by the ids passed in: nothing here looks up a course or stores anything, and
 * an id left out is 0.
 */
#pragma once
// Small builders of records for tests: valid by default, changed where a test needs it.

#include <string>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane::testing {

using namespace std::chrono;

// The day the tests take as today: Friday 7 March 2025, in the fifth week of makeCourse's term.
inline const CalendarDay kToday = local_days{2025y / 3 / 7};

inline Course makeCourse(std::string name, std::int64_t id = 0) {
  Course c;
  c.id = id;
  c.name = std::move(name);
  c.credits = 6;
  c.weeklyLectureHours = 4;
  c.weeklyStudyHours = 8;
  // A Monday; the end is the Friday of the 21st week, so the term is made of whole teaching weeks.
  c.startDate = local_days{2025y / 2 / 3};
  c.endDate = local_days{2025y / 6 / 27};
  return c;
}

inline Topic makeTopic(std::int64_t courseId, std::string name, std::int64_t id = 0) {
  // The values go in by position, and the record takes its own id before the course's, the reverse
  // of the parameters here: a swap of the two would still compile.
  return Topic{id, courseId, std::move(name), 1, std::nullopt};
}

inline Exam makeExam(std::int64_t courseId, CalendarDay date, std::int64_t id = 0) {
  return Exam{id, courseId, "Final", date};
}

inline StudySession makeSession(std::int64_t courseId, CalendarDay date, std::int64_t startMinute,
                                SessionStatus status = SessionStatus::planned, std::int64_t id = 0) {
  StudySession s;
  s.id = id;
  s.courseId = courseId;
  s.date = date;
  s.startMinute = startMinute;
  s.durationMinutes = 50;
  s.status = status;
  return s;
}

inline ClassMeeting makeMeeting(std::int64_t courseId, std::int64_t weekday, std::int64_t startMinute,
                                std::int64_t id = 0) {
  ClassMeeting m;
  m.id = id;
  m.courseId = courseId;
  m.weekday = weekday;
  m.startMinute = startMinute;
  m.durationMinutes = 90;
  return m;
}

inline PlannerTask makeTask(std::string title, LocalDateTime dueAt, std::int64_t id = 0) {
  PlannerTask t;
  t.id = id;
  t.title = std::move(title);
  t.dueAt = dueAt;
  return t;
}

}  // namespace orvane::testing
