#pragma once

#include <optional>
#include <string>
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

// Everything a backup file carries: all records, the availability, the planner settings and the id of
// the data set (absent in files of earlier builds).
struct BackupData {
  std::vector<Course> courses;
  std::vector<Exam> exams;
  std::vector<Topic> topics;
  std::vector<StudySession> sessions;
  std::vector<ClassMeeting> classMeetings;
  std::vector<PlannerTask> tasks;
  Availability availability = Availability::defaults();
  PlannerSettings settings = PlannerSettings::defaults();
  std::optional<std::string> dataSetId;
};

}  // namespace orvane
