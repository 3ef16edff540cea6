// The course list when empty, the course editor (new and existing, with its field errors), its
// dialogs and the questions it asks before dropping a draft.

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "screens/courses/changed_elsewhere_dialog.h"
#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/course_edit_screen.h"
#include "screens/courses/courses_screen.h"
#include "screens/courses/exam_dialog.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"
#include "ui/app_scope.h"
#include "ui/discard_changes.h"
#include "ui/message_bar.h"
#include "ui/page_stack.h"

namespace orvane::gallery {
namespace {

// Needs a state without courses, so it builds a second one over a new database in a temporary
// directory and leaves the demo data alone. The clock is borrowed from the shot's state. The
// locals depend on each other in order of declaration: destroyed in reverse, the screen goes first
// and the directory last, after the database in it is closed.
void renderEmptyList(const GalleryShot& shot) {
  QTemporaryDir dir;
  const auto database = AppDatabase::open(dir.path().toStdString());
  MemoryPreferenceStore preferences;
  AppState state(*database, preferences, nullptr, [&shot] { return shot.scope.state().now(); });
  state.load();
  // The second state has a preference store of its own, so the pass's language and theme must be
  // carried over by hand.
  state.setLanguage(shot.scope.state().languageCode());
  AppScope scope(state, shot.formatting());
  scope.setTheme(shot.scope.theme());
  screens::CoursesScreen screen(scope);
  screen.resize(800, 600);
  screen.show();
  shot.save(screen, shot.fileName(QStringLiteral("courses-empty")));
}

// Without a course the editor opens for a new one, and only then is the picture with the field
// errors taken as well.
void renderEditor(const GalleryShot& shot, const std::optional<Course>& course, const QString& view) {
  ui::PageStack* stack = shot.window.pageStack();
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    auto* editor = new screens::CourseEditScreen(shot.scope, course);
    stack->push(editor);
    shot.save(shot.window, shot.fileName(view, size.name));
    if (!course) {
      // Saving shows every check that fails under its field.
      editor->findChild<QLineEdit*>(QStringLiteral("credits"))->setText(QStringLiteral("0"));
      // The fields are looked up by object name, so a rename in the editor has to be repeated
      // here. Zero credits and 1.5 lectures a week are entered to make the checks fail.
      editor->findChild<QLineEdit*>(QStringLiteral("lecturesPerWeek"))->setText(QStringLiteral("1.5"));
      editor->save();
      shot.save(shot.window, shot.fileName(view + QStringLiteral("-errors"), size.name));
    }
    stack->pop();
    // Processing events does not carry out deferred deletes outside a running event loop, so they
    // are sent explicitly. The popped editor is then not left behind when the next size pushes a
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The dialogs are never executed: each is built on the stack, put into the wanted state and
// grabbed directly, so none waits for an answer.
void renderDialogs(const GalleryShot& shot, const Course& course) {
  AppScope& scope = shot.scope;
  screens::ClassMeetingDialog add(scope, std::nullopt);
  add.toggleWeekday(3);
  add.toggleWeekday(5);
  shot.save(add, shot.fileName(QStringLiteral("class-meeting-dialog-add")));
  // front() needs a course with at least one class, which holds for all three demo courses.
  const auto meetings = scope.state().classMeetingsFor(course.id);
  // A copy, so the link reaches the dialog without being written to the shared state.
  ClassMeeting online = meetings.front();
  online.link = "meet.example.com/abc-defg-hij";
  screens::ClassMeetingDialog edit(scope, online);
  // Toggling the meeting's own weekday takes its day away, which gives submit() an error to show.
  edit.toggleWeekday(static_cast<int>(online.weekday));
  edit.submit();
  shot.save(edit, shot.fileName(QStringLiteral("class-meeting-dialog-edit-error")));
  screens::ExamDialog exam(scope, course.endDate);
  exam.resize(400, exam.sizeHint().height());
  shot.save(exam, shot.fileName(QStringLiteral("exam-dialog")));
  screens::TopicDialog topic(scope);
  topic.resize(400, topic.sizeHint().height());
  shot.save(topic, shot.fileName(QStringLiteral("topic-dialog")));
}

}  // namespace

void renderCoursesViews(const GalleryShot& shot) {
  renderEmptyList(shot);
  // Copied out of the state, and it needs at least one course there, as the demo data provides.
  const Course course = shot.scope.state().courses()->front();
  renderEditor(shot, std::nullopt, QStringLiteral("course-editor-new"));
  renderEditor(shot, course, QStringLiteral("course-editor-existing"));
  renderDialogs(shot, course);
  // Both questions block until they are answered, so they go through saveQuestion(), which takes
  // the picture from a timer and rejects the dialog.
  shot.saveQuestion(QStringLiteral("course-editor-discard-dialog"),
                    [&shot] { ui::confirmDiscardChanges(shot.scope, &shot.window); });
  shot.saveQuestion(QStringLiteral("course-editor-changed-elsewhere-dialog"),
                    [&shot] { screens::askChangedElsewhere(shot.scope, &shot.window); });
  // Messages still waiting would show up in later pictures of the same window. Closing one can
  // bring up the next, hence the loop until the current text is empty.
  if (auto* bar = shot.window.messageBar())
    while (!bar->currentMessage().isEmpty()) bar->closeCurrent();
}

}  // namespace orvane::gallery
