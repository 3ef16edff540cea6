#pragma once
// The course editor's working copy of a course's timetable, exams and topics, and how it is saved.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/topic.h"

namespace orvane {
class AppState;
}

namespace orvane::screens {

struct CourseDraft {
  explicit CourseDraft(std::optional<Course> course = std::nullopt)
      : edited(std::move(course)), storedCourseId(edited ? edited->id : 0) {}

  std::optional<Course> edited;        // none for a new course
  std::int64_t storedCourseId = 0;     // 0 until a new course is stored
  std::vector<ClassMeeting> meetings;  // by weekday, then start minute
  std::vector<Exam> exams;
  std::vector<Topic> topics;
  std::vector<std::int64_t> removedMeetingIds, removedExamIds, removedTopicIds;

  // Fills the working lists with what the state holds for the edited course.
  void load(const AppState& state);
  // Takes a record out of its working list; a stored one is remembered for deletion on save.
  void removeMeeting(std::size_t index);
  void removeExam(std::size_t index);
  void removeTopic(std::size_t index);
  // Replaces `editedIndex` (when given) by the dialog's meetings and keeps the list in order.
  void putMeetings(std::optional<std::size_t> editedIndex, const std::vector<ClassMeeting>& answered);
};

// Stores `course` and then the draft's removals, meetings, new exams and new topics, in that order.
// Every record keeps its new id in the draft as soon as it is stored, and every removal leaves its list
// once done, so a save repeated after a failure writes only what is still missing and never a record
// twice. Errors of the state propagate.
void saveCourseDraft(AppState& state, const Course& course, CourseDraft& draft);

}  // namespace orvane::screens
