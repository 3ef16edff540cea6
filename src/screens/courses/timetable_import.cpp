/*
 * Takes the student from choosing a calendar file to classes and exams in the draft or the state.
 * The file is read, planned against the known courses and meetings, and shown for a choice, which
 * is then split by course. Throughout planning kThisCourse stands for the edited course, and it is
 * replaced by the draft's own id before anything is put in place. A QPointer to the context is
 * checked after each dialog, because the editor may be gone by then.
 */
#include "screens/courses/timetable_import.h"

#include <QFile>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "calendar_files/calendar_file_error.h"
#include "calendar_files/calendar_texts.h"
#include "calendar_files/timetable_plan.h"
#include "i18n/localized_error.h"
#include "screens/courses/course_draft.h"
#include "screens/courses/timetable_import_dialog.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/file_dialogs.h"

namespace orvane::screens {
namespace {

// The course being edited among the others while it may not be stored yet.
constexpr std::int64_t kThisCourse = -1;

// Gives nothing when the student cancels, when the asking widget is gone or when the file can't be
// read; only the last shows a message. Exceptions other than CalendarFileError pass through to the
// caller.
std::optional<Timetable> readChosenFile(AppScope& scope, QWidget* context, const QPointer<QWidget>& asker) {
  const std::optional<QString> path =
      ui::chooseOpenFile(context, scope.i18n("Import classes from a calendar file"),
                         {scope.i18n("iCalendar file"), QStringLiteral("ics")});
  if (!path || !asker) return std::nullopt;
  try {
    return readTimetable(QFile::encodeName(*path).toStdString(), calendar_texts::examWord(scope.texts()));
  } catch (const CalendarFileError& error) {
    if (asker)
      scope.services().showMessage(QString::fromStdString(describeCalendarFileError(error, scope.texts())));
  }
  return std::nullopt;
}

// Every course but the edited one as stored, and the edited one as the form names it now.
std::vector<Course> coursesToMatch(const AppState& state, const CourseDraft& draft,
                                   const QString& courseName) {
  std::vector<Course> courses;
  for (const Course& course : *state.courses())
    if (course.id != draft.courseId()) courses.push_back(course);
  // Only the id and the name are filled in. The name comes from the form, so a course just renamed
  // there is matched by its new name rather than the stored one.
  Course edited;
  edited.id = kThisCourse;
  edited.name = courseName.trimmed().toStdString();
  courses.push_back(edited);
  return courses;
}

// The edited course's meetings come from the draft instead of the state, so a class removed in the
// form no longer counts as there and one added but not yet saved does.
std::vector<ClassMeeting> meetingsThere(const AppState& state, const CourseDraft& draft) {
  std::vector<ClassMeeting> meetings;
  for (const ClassMeeting& meeting : *state.classMeetings())
    if (meeting.courseId != draft.courseId()) meetings.push_back(meeting);
  for (const ClassMeeting& meeting : draft.meetings) meetings.push_back(meeting.withCourseId(kThisCourse));
  return meetings;
}

// Picks rows in the order of `indices` and drops those out of range: with three rows, {0, 5} keeps
// just the first.
template <typename Row>
std::vector<Row> chosen(const std::vector<Row>& rows, const std::vector<std::size_t>& indices) {
  std::vector<Row> kept;
  for (const std::size_t i : indices)
    if (i < rows.size()) kept.push_back(rows[i]);
  return kept;
}

}  // namespace

bool importTimetableInto(AppScope& scope, QWidget* context, CourseDraft& draft, const QString& courseName) {
  const QPointer<QWidget> asker(context);
  const std::optional<Timetable> timetable = readChosenFile(scope, context, asker);
  if (!timetable || !asker) return false;
  AppState& state = scope.state();
  const TimetablePlan plan = planTimetable(*timetable, coursesToMatch(state, draft, courseName),
                                           meetingsThere(state, draft), kThisCourse, scope.texts());
  // The edited course, and any id the state doesn't know, is shown under the name in the form.
  const auto nameOf = [&](std::int64_t courseId) {
    const auto course = state.courseById(courseId);
    return courseId == kThisCourse || !course ? courseName.trimmed() : QString::fromStdString(course->name);
  };
  const auto choice = showTimetableImportDialog(scope, context, *timetable, plan, nameOf);
  if (!choice || !asker) return false;

  std::vector<ClassMeeting> mine, others;
  for (const ClassMeeting& meeting : meetingsToAdd(chosen(plan.classes, choice->classes)))
    (meeting.courseId == kThisCourse ? mine : others)
        .push_back(
            meeting.withCourseId(meeting.courseId == kThisCourse ? draft.courseId() : meeting.courseId));
  std::vector<Exam> myExams, otherExams;
  for (const PlannedExam& planned : chosen(plan.exams, choice->exams)) {
    Exam exam = planned.exam;
    if (exam.courseId == kThisCourse) exam.courseId = draft.courseId();
    (planned.exam.courseId == kThisCourse ? myExams : otherExams).push_back(exam);
  }
  // Other courses are written before the draft is touched. If that throws, the student gets a
  // message and the draft stays as it was. With nothing for other courses the state is not written
  // at all.
  try {
    if (!others.empty() || !otherExams.empty()) state.addTimetable(others, otherExams);
  } catch (const std::exception& error) {
    scope.services().showMessage(scope.i18n("Could not add the classes: ") +
                                 QString::fromStdString(localizedError(error, scope.texts())));
    return false;
  }
  draft.putMeetings(std::nullopt, mine);
  draft.exams.insert(draft.exams.end(), myExams.begin(), myExams.end());
  // Counts the classes of both groups but no exams: two for this course and three for others read
  // as 5.
  scope.services().showMessage(
      scope.i18n("Imported %1 classes. Save the course to keep those of this course.")
          .arg(mine.size() + others.size()));
  return true;
}

}  // namespace orvane::screens
