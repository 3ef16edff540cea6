// Adding, changing and removing courses, topics, exams, class meetings and tasks.

#include <unordered_set>

#include "models/errors.h"
#include "models/text.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace list_edits;

// Validation runs on the trimmed copy, so the text that is judged is the text that gets stored,
// not the text as typed.
PlannerTask trimmedTask(const PlannerTask& task) {
  PlannerTask copy = task.withTitle(trimmed(task.title)).withNotes(trimmed(task.notes));
  copy.validate();
  return copy;
}

}  // namespace

// The database write comes before the list change, so an insert that throws leaves the list as it
// was and no listener is told. The id comes from the insert, and the copy carrying it is what goes
// into the list and back to the caller.
Course AppState::addCourse(const Course& course) {
  course.validate();
  const Course toStore = course.withOrigin(CourseOrigin::created);
  const Course stored = toStore.withId(database_.insertCourse(toStore));
  courses_ = share(sorted(appended(courses_, stored), byName));
  notifyListeners();
  return stored;
}

void AppState::updateCourse(const Course& course) {
  course.validate();
  // An edit never changes where a course came from.
  const auto current = courseById(course.id);
  // For a course the state doesn't hold, there is no origin to carry over and the given one
  // stands.
  const Course toStore = current ? course.withOrigin(current->origin) : course;
  database_.updateCourse(toStore);
  // Sorted again after the replacement, because a new name can move the course to another place.
  courses_ = share(sorted(replacedById(courses_, toStore), byName));
  notifyListeners();
}

void AppState::deleteCourse(std::int64_t id) {
  // The lists are shared and each step below puts a new list in place of the old one instead of
  // editing it, so this snapshot keeps the records as they were.
  const RecordLists before = recordLists();
  // A course this program never saw has no records here a point should keep.
  if (courseById(id))
    guardedWrite(RestorePointReason::deleteCourse, [&] { database_.deleteCourse(id); });
  else
    database_.deleteCourse(id);
  const auto ofCourse = [id](const auto& record) { return record.courseId == id; };
  courses_ = share(without(courses_, [id](const Course& c) { return c.id == id; }));
  exams_ = share(without(exams_, ofCourse));
  topics_ = share(without(topics_, ofCourse));
  sessions_ = share(without(sessions_, ofCourse));
  classMeetings_ = share(without(classMeetings_, ofCourse));
  // Tasks outlive their course: they only lose the link to it. The change is made on a copy,
  // because the snapshot still refers to the old list.
  std::vector<PlannerTask> tasks = *tasks_;
  for (PlannerTask& task : tasks)
    if (task.courseId == id) task = task.withCourseId(std::nullopt);
  tasks_ = share(std::move(tasks));
  // Called after the last list is replaced, so that the state already holds the whole outcome when
  // the old lists are handed over.
  remember(ChangeKind::courseDeleted, before);
  syncReminders();
  notifyListeners();
}

// Everything in the edit is validated before the first write, so one bad exam or topic stops the
// whole save. Afterwards the lists are filled from the records the database returns, not from the
// edit. An edit without `opened` is a new course.
Course AppState::saveCourse(const CourseEdit& edit) {
  edit.edited.course.validate();
  for (const ClassMeeting& meeting : edit.edited.meetings) meeting.validate();
  for (const Exam& exam : edit.edited.exams) exam.validate();
  for (const Topic& topic : edit.edited.topics) topic.validate();
  // An edit never changes where a course came from.
  CourseEdit toStore = edit;
  toStore.edited.course =
      edit.edited.course.withOrigin(edit.opened ? edit.opened->course.origin : CourseOrigin::created);
  const RecordLists before = recordLists();
  const CourseRecords stored = database_.saveCourse(toStore);

  const std::int64_t id = stored.course.id;
  const auto ofCourse = [id](const auto& record) { return record.courseId == id; };
  // Sessions lose the topics the save removed, as the database's own rule does.
  std::unordered_set<std::int64_t> removedTopics;
  // Must run before topics_ is replaced below, or no topic would be found missing. With topics 4,
  // 5 and 6 in the state and 4, 6 and 9 stored, erasing the stored ids leaves only 5; erasing 9
  // does nothing.
  for (const Topic& topic : *topics_)
    if (topic.courseId == id) removedTopics.insert(topic.id);
  for (const Topic& topic : stored.topics) removedTopics.erase(topic.id);

  // Covers both cases: a new course matches nothing here and is simply added, an edited one is
  // taken out and put back.
  std::vector<Course> courses = without(courses_, [id](const Course& c) { return c.id == id; });
  courses.push_back(stored.course);
  courses_ = share(sorted(std::move(courses), byName));
  // All of the course's old meetings go and the stored ones come in, so added, changed and removed
  // meetings need no separate handling. Exams and topics follow the same way.
  classMeetings_ =
      share(sorted(joined(without(classMeetings_, ofCourse), stored.meetings), byWeekdayThenStart));
  exams_ = share(sorted(joined(without(exams_, ofCourse), stored.exams), byDate));
  topics_ = share(sorted(joined(without(topics_, ofCourse), stored.topics), byId));
  // When no topic went, the session list stays the same shared one, which spares a copy here and a
  // comparison when changes are worked out.
  if (!removedTopics.empty()) {
    std::vector<StudySession> sessions = *sessions_;
    for (StudySession& session : sessions)
      if (session.topicId && removedTopics.contains(*session.topicId))
        session = session.withTopicId(std::nullopt);
    sessions_ = share(std::move(sessions));
  }
  remember(ChangeKind::courseSaved, before);
  // Reminders name the course.
  if (edit.opened) syncReminders();
  notifyListeners();
  return stored.course;
}

Topic AppState::addTopic(const Topic& topic) {
  topic.validate();
  const Topic stored = topic.withId(database_.insertTopic(topic));
  // Not sorted: topics stay in the order they were added, so a new one belongs at the end.
  topics_ = share(appended(topics_, stored));
  notifyListeners();
  return stored;
}

void AppState::deleteTopic(std::int64_t id) {
  database_.deleteTopic(id);
  topics_ = share(without(topics_, [id](const Topic& t) { return t.id == id; }));
  std::vector<StudySession> sessions = *sessions_;
  // A session without a topic has an empty topicId, which equals no id, so it is left alone.
  for (StudySession& session : sessions)
    if (session.topicId == id) session = session.withTopicId(std::nullopt);
  sessions_ = share(std::move(sessions));
  notifyListeners();
}

Exam AppState::addExam(const Exam& exam) {
  exam.validate();
  // Built field by field, so a field added to Exam has to be passed on here too, or the listed and
  // returned exam would lack it.
  const Exam stored{database_.insertExam(exam), exam.courseId, exam.name, exam.date};
  exams_ = share(sorted(appended(exams_, stored), byDate));
  notifyListeners();
  return stored;
}

void AppState::deleteExam(std::int64_t id) {
  database_.deleteExam(id);
  exams_ = share(without(exams_, [id](const Exam& e) { return e.id == id; }));
  notifyListeners();
}

ClassMeeting AppState::addClassMeeting(const ClassMeeting& meeting) {
  meeting.validate();
  const ClassMeeting stored = meeting.withId(database_.insertClassMeeting(meeting));
  classMeetings_ = share(sorted(appended(classMeetings_, stored), byWeekdayThenStart));
  notifyListeners();
  return stored;
}

// Meetings and exams are all validated first, then inserted by one database call and remembered as
// one change, so undoing an import takes back both together.
std::pair<std::vector<ClassMeeting>, std::vector<Exam>> AppState::addTimetable(
    const std::vector<ClassMeeting>& meetings, const std::vector<Exam>& exams) {
  for (const ClassMeeting& meeting : meetings) meeting.validate();
  for (const Exam& exam : exams) exam.validate();
  const RecordLists before = recordLists();
  auto stored = database_.insertTimetable(meetings, exams);
  std::vector<ClassMeeting> allMeetings = *classMeetings_;
  allMeetings.insert(allMeetings.end(), stored.first.begin(), stored.first.end());
  classMeetings_ = share(sorted(std::move(allMeetings), byWeekdayThenStart));
  std::vector<Exam> allExams = *exams_;
  allExams.insert(allExams.end(), stored.second.begin(), stored.second.end());
  exams_ = share(sorted(std::move(allExams), byDate));
  remember(ChangeKind::timetableImported, before);
  notifyListeners();
  return stored;
}

void AppState::updateClassMeeting(const ClassMeeting& meeting) {
  meeting.validate();
  database_.updateClassMeeting(meeting);
  classMeetings_ = share(sorted(replacedById(classMeetings_, meeting), byWeekdayThenStart));
  notifyListeners();
}

void AppState::deleteClassMeeting(std::int64_t id) {
  database_.deleteClassMeeting(id);
  classMeetings_ = share(without(classMeetings_, [id](const ClassMeeting& m) { return m.id == id; }));
  notifyListeners();
}

PlannerTask AppState::addTask(const PlannerTask& task) {
  const PlannerTask toStore = trimmedTask(task);
  const RecordLists before = recordLists();
  const PlannerTask stored = toStore.withId(database_.insertTask(toStore));
  tasks_ = share(sorted(appended(tasks_, stored), byDueAt));
  remember(ChangeKind::taskAdded, before);
  // A failing reminder service can't stop the notification that follows, since syncReminders
  // swallows its exceptions.
  syncReminders();
  notifyListeners();
  return stored;
}

void AppState::updateTask(const PlannerTask& task) {
  writeTask(task, ChangeKind::taskEdited);
}

// Shared by plain edits and by completing or reopening a task; `kind` is what tells them apart in
// the history.
void AppState::writeTask(const PlannerTask& task, ChangeKind kind) {
  const PlannerTask toStore = trimmedTask(task);
  const RecordLists before = recordLists();
  database_.updateTask(toStore);
  tasks_ = share(sorted(replacedById(tasks_, toStore), byDueAt));
  remember(kind, before);
  syncReminders();
  notifyListeners();
}

void AppState::deleteTask(std::int64_t id) {
  const RecordLists before = recordLists();
  database_.deleteTask(id);
  tasks_ = share(without(tasks_, [id](const PlannerTask& t) { return t.id == id; }));
  remember(ChangeKind::taskDeleted, before);
  // The sync replaces the whole schedule, which is how a deleted task's reminder disappears.
  syncReminders();
  notifyListeners();
}

void AppState::setTaskCompleted(std::int64_t id, bool completed) {
  const auto it =
      std::find_if(tasks_->begin(), tasks_->end(), [id](const PlannerTask& t) { return t.id == id; });
  if (it == tasks_->end()) throw RecordNotFoundError(RecordKind::task, id);
  // Completing a completed task changes nothing: it keeps its first completion time, and no write,
  // history entry or notification follows.
  if (completed == it->completedAt.has_value()) return;
  // The changed task is a copy made before the call, so it doesn't depend on the list `it` points
  // into, which writeTask replaces.
  writeTask(it->withCompletedAt(completed ? std::optional(now()) : std::nullopt),
            completed ? ChangeKind::taskCompleted : ChangeKind::taskReopened);
}

}  // namespace orvane
