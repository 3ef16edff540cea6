#pragma once
// A change of some records of every table, as the database applies it in one go: the records to
// store as given (inserted with their own ids, or replacing the stored ones) and the ids to remove.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {

template <typename Record>
struct TableChanges {
  std::vector<Record> written;
  std::vector<std::int64_t> removed;

  bool empty() const { return written.empty() && removed.empty(); }
};

struct RecordChanges {
  TableChanges<Course> courses;
  TableChanges<Exam> exams;
  TableChanges<Topic> topics;
  TableChanges<StudySession> sessions;
  TableChanges<ClassMeeting> classMeetings;
  TableChanges<PlannerTask> tasks;
  std::optional<std::string> dataSetId;  // replaces the data set's id when present

  bool empty() const {
    return courses.empty() && exams.empty() && topics.empty() && sessions.empty() && classMeetings.empty() &&
           tasks.empty() && !dataSetId;
  }
};

}  // namespace orvane
