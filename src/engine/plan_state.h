#pragma once
// The working state of one plan run. It is built once from the input, so that placing a session
// never rescans the input lists, and it holds its own topic copies, so the input stays untouched.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scheduler.h"

namespace orvane {

// What the run knows and books per course id.
struct CourseTrack {
  std::int64_t need = 0;  // minutes still to plan in the current week
  std::optional<CalendarDay> lastStudied;
  std::vector<Topic> topics;           // the run's copies, in input order
  std::vector<CalendarDay> examDates;  // exams from today on, ascending
  std::vector<bool> reviewDays;        // by day of the plan: an exam review is due
  // By week of the plan: minutes of done sessions, summed as reals because the lengths of restored
  // sessions are unbounded.
  std::vector<double> doneMinutes;

  // Books one placed session: the need shrinks, and the course and its topic count as studied on
  // `day`. The topic keeps its box.
  void consume(CalendarDay day, std::int64_t sessionMinutes, std::optional<std::size_t> topic);
};

// The minutes of a day a kept session holds, from its start to its end.
struct TakenTime {
  std::int64_t start = 0;
  std::int64_t end = 0;
};

// A course that has not ended by the first day, with the figures its score needs.
struct PlanCourse {
  const Course* course = nullptr;
  CourseTrack* track = nullptr;
  double creditShare = 0;
  double weeklyMinutes = 0;
  double weeklyTarget = 1;  // weekly minutes clamped to 1 … 2^31, to divide by
};

class PlanState {
 public:
  // Expects an input that passed validation.
  explicit PlanState(const PlanInput& input);
  PlanState(const PlanState&) = delete;
  PlanState& operator=(const PlanState&) = delete;

  // The eligible courses, in input order.
  std::vector<PlanCourse>& courses() { return courses_; }
  // The last day planned: the latest course end, but at most 55 days after the first day.
  CalendarDay horizonEnd() const { return horizonEnd_; }
  // Days from the first day of the plan.
  std::size_t dayIndexOf(CalendarDay day) const { return static_cast<std::size_t>((day - today_).count()); }

  // Each course's need becomes its weekly minutes less the minutes done or kept in the week holding
  // `day`.
  void recomputeNeed(CalendarDay day);
  // The times the kept sessions of a plan day hold.
  const std::vector<TakenTime>& takenOn(CalendarDay day) const { return taken_[dayIndexOf(day)]; }

 private:
  void addCourses(const std::vector<const Course*>& eligible);
  void addTopics(const PlanInput& input);
  void addExams(const PlanInput& input);
  void addDoneHistory(const PlanInput& input);
  void addKeptSessions(const PlanInput& input);
  void countInWeek(CourseTrack& track, const StudySession& session);
  CourseTrack* trackOf(std::int64_t courseId);

  CalendarDay today_;
  CalendarDay firstMonday_;
  CalendarDay horizonEnd_;
  std::vector<CourseTrack> tracks_;
  std::unordered_map<std::int64_t, std::size_t> trackIndex_;
  std::vector<PlanCourse> courses_;
  std::vector<std::vector<TakenTime>> taken_;  // by day of the plan
};

}  // namespace orvane
