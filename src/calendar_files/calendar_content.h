#pragma once
// What a calendar file is written from: a snapshot of the state that another thread may read while
// the state goes on changing (its lists are never changed, only replaced).

#include <optional>
#include <string>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"
#include "state/list_edits.h"

namespace orvane {

class AppState;

struct CalendarContent {
  RecordList<Course> courses = std::make_shared<const std::vector<Course>>();
  RecordList<Exam> exams = std::make_shared<const std::vector<Exam>>();
  RecordList<Topic> topics = std::make_shared<const std::vector<Topic>>();
  RecordList<StudySession> sessions = std::make_shared<const std::vector<StudySession>>();
  RecordList<ClassMeeting> classMeetings = std::make_shared<const std::vector<ClassMeeting>>();
  RecordList<PlannerTask> tasks = std::make_shared<const std::vector<PlannerTask>>();
  PlannerSettings settings;
  bool remindersOn = false;
  std::string languageCode = "en";
  std::string dataSetId;
  // The zone the local times are in (an id such as "Europe/Madrid"); without one, or with one that
  // the time-zone database does not know, times are written as floating local times.
  std::optional<std::string> timeZone;
};

// The state's current records and choices, in the system's time zone.
CalendarContent calendarContentOf(const AppState& state);

}  // namespace orvane
