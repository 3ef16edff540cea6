#pragma once
// A course together with its class timetable, exams and topics, and an edit of all of them that is
// saved at once.

#include <optional>
#include <vector>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/topic.h"

namespace orvane {

struct CourseRecords {
  Course course;
  std::vector<ClassMeeting> meetings;
  std::vector<Exam> exams;
  std::vector<Topic> topics;
};

// What a course editor saves: the records as edited, and the stored ones it opened them from (none for
// a new course). Edited records with id 0 are new; opened records absent from the edited lists are
// removed. The opened records let the save notice that the course was changed elsewhere meanwhile.
struct CourseEdit {
  std::optional<CourseRecords> opened;
  CourseRecords edited;
};

}  // namespace orvane
