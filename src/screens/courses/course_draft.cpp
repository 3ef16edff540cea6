#include "screens/courses/course_draft.h"

#include "screens/courses/courses_rules.h"
#include "state/app_state.h"

namespace orvane::screens {
namespace {

template <typename Record>
void removeAt(std::vector<Record>& records, std::size_t index, std::vector<std::int64_t>& removedIds) {
  if (index >= records.size()) return;
  if (records[index].id != 0) removedIds.push_back(records[index].id);
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
}

// Runs `remove` for each id; an id leaves the list only once its record is gone.
template <typename Remove>
void deleteEach(std::vector<std::int64_t>& ids, Remove remove) {
  while (!ids.empty()) {
    remove(ids.front());
    ids.erase(ids.begin());
  }
}

}  // namespace

void CourseDraft::load(const AppState& state) {
  if (!edited) return;
  const std::int64_t id = edited->id;
  exams.clear();
  topics.clear();
  for (const Exam& exam : *state.exams())
    if (exam.courseId == id) exams.push_back(exam);
  for (const Topic& topic : *state.topics())
    if (topic.courseId == id) topics.push_back(topic);
  meetings = state.classMeetingsFor(id);
}

void CourseDraft::removeMeeting(std::size_t index) {
  removeAt(meetings, index, removedMeetingIds);
}

void CourseDraft::removeExam(std::size_t index) {
  removeAt(exams, index, removedExamIds);
}

void CourseDraft::removeTopic(std::size_t index) {
  removeAt(topics, index, removedTopicIds);
}

void CourseDraft::putMeetings(std::optional<std::size_t> editedIndex,
                              const std::vector<ClassMeeting>& answered) {
  if (editedIndex && *editedIndex < meetings.size())
    meetings.erase(meetings.begin() + static_cast<std::ptrdiff_t>(*editedIndex));
  meetings.insert(meetings.end(), answered.begin(), answered.end());
  sortMeetings(meetings);
}

void saveCourseDraft(AppState& state, const Course& course, CourseDraft& draft) {
  if (draft.storedCourseId == 0)
    draft.storedCourseId = state.addCourse(course).id;
  else
    state.updateCourse(course.withId(draft.storedCourseId));
  const std::int64_t courseId = draft.storedCourseId;
  deleteEach(draft.removedExamIds, [&state](std::int64_t id) { state.deleteExam(id); });
  deleteEach(draft.removedTopicIds, [&state](std::int64_t id) { state.deleteTopic(id); });
  deleteEach(draft.removedMeetingIds, [&state](std::int64_t id) { state.deleteClassMeeting(id); });
  for (ClassMeeting& meeting : draft.meetings) {
    const ClassMeeting toStore = meeting.withCourseId(courseId);
    if (meeting.id != 0)
      state.updateClassMeeting(toStore);
    else
      meeting = state.addClassMeeting(toStore);
  }
  for (Exam& exam : draft.exams)
    if (exam.id == 0) exam = state.addExam(Exam{0, courseId, exam.name, exam.date});
  for (Topic& topic : draft.topics)
    if (topic.id == 0) {
      Topic toStore;
      toStore.courseId = courseId;
      toStore.name = topic.name;
      toStore.box = 1;
      topic = state.addTopic(toStore);
    }
}

}  // namespace orvane::screens
