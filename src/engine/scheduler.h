#pragma once
// The plan generator: turns the planner's records into timed study sessions, day by day, for up to
// eight weeks from today.

#include <cstdint>
#include <span>
#include <vector>

#include "models/availability.h"
#include "models/calendar.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_settings.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {

// The snapshot of one run. The lists are views the caller keeps alive during the call; the
// generator only reads them.
struct PlanInput {
  std::span<const Course> courses;  // their order breaks every tie
  std::span<const Exam> exams;
  std::span<const Topic> topics;
  Availability availability;
  PlannerSettings settings;
  CalendarDay today;                       // the first day planned
  std::span<const StudySession> sessions;  // the done ones and those kept (see keptByPlanning) count
  std::int64_t earliestStartMinute = 0;    // no session starts earlier on `today`
};

// A planned session the student placed, dated `firstDay` or later: planning again leaves it where it
// is, takes its time as taken and counts its minutes toward its course's week.
bool keptByPlanning(const StudySession& session, CalendarDay firstDay);

// New planned sessions with id 0, ordered by day and start minute, around the kept ones.
// Raises the ArgumentError of the settings or of the first invalid course, or ArgumentError
// ("earliestStartMinute") when that minute lies outside 0–1440.
std::vector<StudySession> generatePlan(const PlanInput& input);

}  // namespace orvane
