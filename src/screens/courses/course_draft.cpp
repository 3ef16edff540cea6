/*
 * Keeps the timetable, exams and topics being edited apart from the stored ones until a CourseEdit
 * hands them over together. load fills the working lists and leaves a second copy in opened, the
 * baseline for listsChanged and toEdit. Removing and adding touch the working lists alone.
 */
#include "screens/courses/course_draft.h"

#include "models/same_fields.h"
#include "screens/courses/courses_rules.h"
#include "state/app_state.h"

namespace orvane::screens {
namespace {

// Id 0 marks a record as new. The list is taken by value, so the draft keeps its ids if the save
// fails.
template <typename Record>
std::vector<Record> asNew(std::vector<Record> records) {
  for (Record& record : records) record.id = 0;
  return records;
}

template <typename Record>
void removeAt(std::vector<Record>& records, std::size_t index) {
  // An index past the end is ignored, since erasing there would be undefined.
  if (index >= records.size()) return;
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void CourseDraft::load(const AppState& state) {
  if (!edited) return;
  opened = state.courseRecords(edited->id);
  if (!opened) return;
  meetings = opened->meetings;
  exams = opened->exams;
  topics = opened->topics;
}

void CourseDraft::removeMeeting(std::size_t index) {
  removeAt(meetings, index);
}

void CourseDraft::removeExam(std::size_t index) {
  removeAt(exams, index);
}

void CourseDraft::removeTopic(std::size_t index) {
  removeAt(topics, index);
}

void CourseDraft::putMeetings(std::optional<std::size_t> editedIndex,
                              const std::vector<ClassMeeting>& answered) {
  // The index refers to the old order, so the erase comes before the append and the sort.
  if (editedIndex && *editedIndex < meetings.size())
    meetings.erase(meetings.begin() + static_cast<std::ptrdiff_t>(*editedIndex));
  meetings.insert(meetings.end(), answered.begin(), answered.end());
  sortMeetings(meetings);
}

bool CourseDraft::listsChanged() const {
  const CourseRecords none;
  // A new course, or one not found at load, is compared with empty lists.
  const CourseRecords& start = opened ? *opened : none;
  return !sameFields(meetings, start.meetings) || !sameFields(exams, start.exams) ||
         !sameFields(topics, start.topics);
}

CourseEdit CourseDraft::toNewCourseEdit(const Course& course) const {
  CourseEdit edit;
  edit.edited = CourseRecords{course.withId(0), asNew(meetings), asNew(exams), asNew(topics)};
  return edit;
}

CourseEdit CourseDraft::toEdit(const Course& course) const {
  CourseEdit edit;
  // An edited course never saves as a new one: when it was not found at load, the save compares the
  // course as it was handed to the editor and says it changed elsewhere.
  if (edited) edit.opened = opened.value_or(CourseRecords{*edited, {}, {}, {}});
  edit.edited = CourseRecords{course, meetings, exams, topics};
  return edit;
}

}  // namespace orvane::screens
