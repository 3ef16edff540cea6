#pragma once
// Generator inputs of two sizes, built deterministically so that runs compare.

#include <vector>

#include "engine/scheduler.h"

namespace orvane::bench {

// Owns the lists a PlanInput views.
struct PlanData {
  std::vector<Course> courses;
  std::vector<Exam> exams;
  std::vector<Topic> topics;
  Availability availability{{}};
  PlannerSettings settings;
  CalendarDay today;
  std::vector<StudySession> sessions;

  PlanInput input() const;
};

// 8 courses, 60 topics, 4 exams, a year of done history, 180 minutes on every weekday.
PlanData realisticTerm();

// 40 courses, 400 topics, 120 exams, 20,000 done sessions, 480 minutes every day, 25-minute sessions.
PlanData largeTerm();

// The large term with 50 planned sessions placed by hand over its first weeks, in the slots the
// generator would use.
PlanData largeTermWithPlacedSessions();

}  // namespace orvane::bench
