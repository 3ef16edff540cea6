#pragma once
// What the entries and drop targets of the calendar ask of the screen that holds them.

#include <cstdint>
#include <functional>

#include "models/calendar.h"
#include "models/class_meeting.h"
#include "models/planner_task.h"
#include "models/study_session.h"

namespace orvane::screens {

class SessionDrag;

struct CalendarActions {
  SessionDrag* drag = nullptr;
  std::function<void(const StudySession&)> openSession;
  std::function<void(const ClassMeeting&)> openMeeting;
  std::function<void(const PlannerTask&)> openTask;
  // Moves a planned session to `day` at `startMinute` and tells the outcome.
  std::function<void(const StudySession&, CalendarDay, std::int64_t)> dropSession;
  std::function<void(CalendarDay)> selectDay;
  // Opens the dialog that adds a session by hand, on `day` from `startMinute`.
  std::function<void(CalendarDay, std::int64_t)> addSession;
  // Makes a planned session `durationMinutes` long and tells the outcome.
  std::function<void(const StudySession&, std::int64_t)> resizeSession;
};

}  // namespace orvane::screens
