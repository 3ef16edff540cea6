#pragma once
// The course editor's working copy of a course's timetable, exams and topics, and what it hands the
// state to save.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "models/course_edit.h"

namespace orvane {
class AppState;
}

namespace orvane::screens {

struct CourseDraft {
  explicit CourseDraft(std::optional<Course> course = std::nullopt) : edited(std::move(course)) {}

  std::optional<Course> edited;         // none for a new course
  std::optional<CourseRecords> opened;  // what load() found stored for the edited course
  std::vector<ClassMeeting> meetings;   // by weekday, then start minute
  std::vector<Exam> exams;
  std::vector<Topic> topics;

  // The edited course's id; 0 for a new course.
  std::int64_t courseId() const { return edited ? edited->id : 0; }
  // Fills the working lists with what the state holds for the edited course, and remembers it.
  void load(const AppState& state);
  // Takes a record out of its working list; a stored one is deleted when the draft is saved.
  void removeMeeting(std::size_t index);
  void removeExam(std::size_t index);
  void removeTopic(std::size_t index);
  // Replaces `editedIndex` (when given) by the dialog's meetings and keeps the list in order.
  void putMeetings(std::optional<std::size_t> editedIndex, const std::vector<ClassMeeting>& answered);
  // Whether the working lists differ from what was opened (nothing, for a new course).
  bool listsChanged() const;
  // `course` with the working lists, beside what was opened: one save writes all of it or nothing.
  CourseEdit toEdit(const Course& course) const;
  // `course` with the working lists as a course of its own, every record new: what is left of a draft
  // whose course was changed elsewhere.
  CourseEdit toNewCourseEdit(const Course& course) const;
};

}  // namespace orvane::screens
