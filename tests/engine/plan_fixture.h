#pragma once
// Small builders for generator inputs. PlanCase owns the lists its PlanInput views.

#include <optional>
#include <string>
#include <vector>

#include "engine/scheduler.h"

namespace orvane::fixture {

using namespace std::chrono;

// A Monday.
inline constexpr CalendarDay kMonday = local_days{2025y / March / 3};

// The default end lies 120 days after kMonday, not after `start`, so a course with a late start
// needs its own end.
inline Course course(std::int64_t id, double credits, double weeklyStudyHours, CalendarDay start = kMonday,
                     CalendarDay end = kMonday + days{120}) {
  Course c;
  c.id = id;
  c.name = "Course " + std::to_string(id);
  c.credits = credits;
  c.weeklyStudyHours = weeklyStudyHours;
  c.startDate = start;
  c.endDate = end;
  return c;
}

inline Topic topic(std::int64_t id, std::int64_t courseId, std::int64_t box = 1,
                   std::optional<CalendarDay> lastReviewed = std::nullopt) {
  Topic t;
  t.id = id;
  t.courseId = courseId;
  t.name = "Topic " + std::to_string(id);
  t.box = box;
  // A review is given by day and stored as midnight of that day; without one the topic counts as
  // never reviewed.
  if (lastReviewed) t.lastReviewedAt = LocalDateTime{*lastReviewed};
  return t;
}

inline Exam exam(std::int64_t courseId, CalendarDay date) {
  return Exam{0, courseId, "Exam", date};
}

inline StudySession pastSession(std::int64_t courseId, CalendarDay date, std::int64_t minutes,
                                SessionStatus status = SessionStatus::done) {
  StudySession s;
  // The id follows from the date: 3 March 2025 is day 20150 since 1970, giving 21150. Two sessions
  // on the same day therefore share an id.
  s.id = 1000 + date.time_since_epoch().count();
  s.courseId = courseId;
  s.date = date;
  s.startMinute = 600;
  s.durationMinutes = minutes;
  s.status = status;
  return s;
}

// A planned session the student put on `date` at `startMinute`.
inline StudySession placedSession(std::int64_t courseId, CalendarDay date, std::int64_t startMinute,
                                  std::int64_t minutes = 50) {
  StudySession s = pastSession(courseId, date, minutes, SessionStatus::planned);
  s.startMinute = startMinute;
  s.placedByHand = true;
  return s;
}

inline Availability everyDay(std::int64_t minutes) {
  return Availability(
      {{1, minutes}, {2, minutes}, {3, minutes}, {4, minutes}, {5, minutes}, {6, minutes}, {7, minutes}});
}

// Every member has a default initializer, so that designated initializers may leave any out.
struct PlanCase {
  // Designated initializers must name the members in the order declared here, so reordering them
  // breaks the tests that use them.
  std::vector<Course> courses{};
  std::vector<Exam> exams{};
  std::vector<Topic> topics{};
  Availability availability = everyDay(120);
  PlannerSettings settings{};  // 50-minute sessions, 10-minute breaks, from 18:00
  CalendarDay today = kMonday;
  std::vector<StudySession> sessions{};
  std::int64_t earliestStartMinute = 0;

  PlanInput input() const {
    // The result refers to this object's lists, so the PlanCase must outlive it.
    return PlanInput{courses, exams, topics, availability, settings, today, sessions, earliestStartMinute};
  }
  // The input is used up within this call, so it also works on a temporary PlanCase.
  std::vector<StudySession> plan() const { return generatePlan(input()); }
};

// The sessions planned on one day, in plan order.
inline std::vector<StudySession> on(const std::vector<StudySession>& plan, CalendarDay day) {
  std::vector<StudySession> result;
  for (const StudySession& s : plan)
    if (s.date == day) result.push_back(s);
  return result;
}

}  // namespace orvane::fixture
