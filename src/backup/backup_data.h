#pragma once

#include <vector>

#include "models/availability.h"
#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {

// Everything a backup file carries: all records, the availability and the planner settings.
struct BackupData {
  std::vector<Course> courses;
  std::vector<Exam> exams;
  std::vector<Topic> topics;
  std::vector<StudySession> sessions;
  std::vector<ClassMeeting> classMeetings;
  std::vector<PlannerTask> tasks;
  Availability availability = Availability::defaults();
  PlannerSettings settings = PlannerSettings::defaults();
};

}  // namespace orvane
