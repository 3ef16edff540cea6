/*
 * Opens the task editor over a window and works it through its named controls, then checks the
 * saved task, the dialog's own state and the messages shown. A save or delete goes through the app
 * state to a database file, and a failure there comes back as a message. Questions and pickers are
 * not shown to anyone: they take answers from a queue that must be filled before the click that
 * opens them. That queue and the record of the last question are shared by the whole program.
 * Times are relative to a fixed day, with the clock at 16:00.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "screens/tasks/task_editor_dialog.h"
#include "support/sql_file.h"
#include "tasks_fixture.h"
#include "ui/announcement.h"
#include "ui/app_services.h"
#include "ui/dialog_seam.h"
#include "ui/picker_field.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::kTasksToday;
using testing::TasksFixture;
using testing::todayAt;

// An editor open over the window, found by its controls' names.
struct Editor {
  // Without a task the editor is for a new one. show() returns at once, so the test goes on
  // working the dialog. The dialog is a member but has the window as its parent, so an Editor must
  // be declared after its fixture and be destroyed first; otherwise the window would delete it
  // too.
  Editor(TasksFixture& f, std::optional<PlannerTask> task = std::nullopt)
      : dialog(*f.scope, std::move(task), f.window.get()) {
    dialog.show();
  }
  template <typename T>
  T* find(const char* name) {
    // Gives null when the dialog has no such child, which the test for the missing delete button
    // relies on.
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }
  QLineEdit* title() { return find<QLineEdit>("taskTitleInput"); }
  QComboBox* course() { return find<QComboBox>("taskCourseChoice"); }
  QComboBox* reminder() { return find<QComboBox>("taskReminderChoice"); }
  QLabel* warning() { return find<QLabel>("taskReminderWarning"); }
  void save() { QTest::mouseClick(find<QPushButton>("taskSaveButton"), Qt::LeftButton); }

  screens::TaskEditorDialog dialog;
};

// Starts sixty days before the fixed day, so the end date alone decides whether the course is
// running or over. Returns the course as the state stored it, with the id that tasks refer to.
Course addCourse(TasksFixture& f, const std::string& name, CalendarDay end) {
  Course course;
  course.name = name;
  course.credits = 6;
  course.weeklyStudyHours = 4;
  course.startDate = kTasksToday - days{60};
  course.endDate = end;
  return f.state().addCourse(course);
}

// A title of blanks counts as empty. Saving leaves the dialog open with the error, and the next
// key typed hides the error without another save.
TEST(TaskEditor, EmptyTitleShowsTheErrorUntilTyping) {
  TasksFixture f;
  Editor e(f);
  QTest::keyClicks(e.title(), QStringLiteral("   "));
  e.save();
  EXPECT_TRUE(e.dialog.isVisible());
  QLabel* error = e.find<QLabel>("taskTitleError");
  EXPECT_TRUE(error->isVisible());
  EXPECT_EQ(error->text(), QStringLiteral("Give the task a name."));
  EXPECT_TRUE(f.state().tasks()->empty());
  QTest::keyClicks(e.title(), QStringLiteral("x"));
  EXPECT_FALSE(error->isVisible());
}

TEST(TaskEditor, SavesANewTaskWithItsChoices) {
  TasksFixture f;
  const Course course = addCourse(f, "Chemistry", kTasksToday + days{30});
  Editor e(f);
  QTest::keyClicks(e.title(), QStringLiteral("  Lab report  "));
  // Entry 0 is "No course", so 1 is the only course there is.
  e.course()->setCurrentIndex(1);
  e.reminder()->setCurrentIndex(1);  // at due time
  ui::queueDialogAnswer(QVariant(QDate(2026, 3, 20)));
  QTest::mouseClick(e.find<ui::PickerField>("taskDueDateField"), Qt::LeftButton);
  // The time picker answers in minutes after midnight: 9 times 60 plus 15 is 555, for 9:15. The
  // date comes from its own picker, and saving joins the two.
  ui::queueDialogAnswer(QVariant(qint64{9 * 60 + 15}));
  QTest::mouseClick(e.find<ui::PickerField>("taskDueTimeField"), Qt::LeftButton);
  EXPECT_EQ(e.find<ui::PickerField>("taskDueDateField")->valueText(), QStringLiteral("Mar 20, 2026"));
  e.save();
  EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
  ASSERT_EQ(f.state().tasks()->size(), 1u);
  const PlannerTask& saved = f.state().tasks()->front();
  EXPECT_EQ(saved.title, "Lab report");
  EXPECT_EQ(saved.courseId, course.id);
  // Zero is a reminder at the due time itself and differs from no value, which is no reminder.
  EXPECT_EQ(saved.reminderMinutesBefore, 0);
  EXPECT_EQ(saved.dueAt, LocalDateTime{local_days{year{2026} / 3 / 20}} + hours{9} + minutes{15});
}

// A new task is offered running courses only, but a task that already belongs to an ended course
// keeps it in the list. Without that entry, opening and saving the task would lose its course.
TEST(TaskEditor, EditingClearsTheCourseAndTheReminderAndKeepsAnEndedCourse) {
  TasksFixture f;
  const Course ended = addCourse(f, "Old course", kTasksToday - days{7});
  addCourse(f, "Running", kTasksToday + days{7});
  PlannerTask task;
  task.title = "Essay";
  task.dueAt = todayAt(18);
  task.courseId = ended.id;
  task.reminderMinutesBefore = 60;
  task = f.state().addTask(task);
  {
    Editor fresh(f);
    EXPECT_EQ(fresh.course()->count(), 2);  // "No course" and the running one
  }
  Editor e(f, task);
  EXPECT_EQ(e.course()->count(), 3);
  EXPECT_EQ(e.course()->currentText(), QStringLiteral("Old course"));
  EXPECT_EQ(e.reminder()->currentText(), QStringLiteral("1 hour before"));
  // Entry 0 in both lists means none, and both are stored as no value. The due time was not
  // touched and must come back unchanged.
  e.course()->setCurrentIndex(0);
  e.reminder()->setCurrentIndex(0);
  e.save();
  const PlannerTask& saved = f.state().tasks()->front();
  EXPECT_EQ(saved.courseId, std::nullopt);
  EXPECT_EQ(saved.reminderMinutesBefore, std::nullopt);
  EXPECT_EQ(saved.dueAt, task.dueAt);
}

TEST(TaskEditor, SaveFailureKeepsTheDialogOpenWithItsInput) {
  TasksFixture f;
  Editor e(f);
  QTest::keyClicks(e.title(), QStringLiteral("Essay"));
  // Removes the table behind the app's back, after the state was loaded and before the save, so
  // the write itself fails.
  testing::runScript(f.harness.dir.path() / "quessa.db", "DROP TABLE tasks");
  e.save();
  EXPECT_TRUE(e.dialog.isVisible());
  EXPECT_EQ(e.title()->text(), QStringLiteral("Essay"));
  // The button has to work again after the failure so the user can retry, and the state must not
  // hold a task that the database refused.
  EXPECT_TRUE(e.find<QPushButton>("taskSaveButton")->isEnabled());
  EXPECT_TRUE(f.message().contains(QStringLiteral("no such table")));
  EXPECT_TRUE(f.state().tasks()->empty());
}

// No and a question closed without an answer both leave the task and the editor alone. Only a yes
// removes the task, closes the editor and reports it.
TEST(TaskEditor, DeleteAsksAndOnlyYesDeletes) {
  TasksFixture f;
  const PlannerTask task = f.addTask("Essay", todayAt(18));
  Editor e(f, task);
  ui::queueDialogAnswer(QVariant(false));
  QTest::mouseClick(e.find<QPushButton>("taskDeleteButton"), Qt::LeftButton);
  EXPECT_EQ(ui::lastDialogAsked(), QStringLiteral("Delete this task?\nEssay"));
  EXPECT_TRUE(e.dialog.isVisible());
  EXPECT_EQ(f.state().tasks()->size(), 1u);
  ui::queueDialogAnswer(std::nullopt);  // closed without an answer
  QTest::mouseClick(e.find<QPushButton>("taskDeleteButton"), Qt::LeftButton);
  EXPECT_EQ(f.state().tasks()->size(), 1u);
  ui::queueDialogAnswer(QVariant(true));
  QTest::mouseClick(e.find<QPushButton>("taskDeleteButton"), Qt::LeftButton);
  EXPECT_TRUE(f.state().tasks()->empty());
  EXPECT_FALSE(e.dialog.isVisible());
  EXPECT_EQ(f.message(), QStringLiteral("Task deleted"));
}

TEST(TaskEditor, NewTaskHasNoDeleteButton) {
  TasksFixture f;
  Editor e(f);
  EXPECT_EQ(e.find<QPushButton>("taskDeleteButton"), nullptr);
}

// The warning compares the reminder's moment with the clock at 16:00. Due at 18:00, 30 minutes
// before is 17:30 and still ahead, while one day before is yesterday.
TEST(TaskEditor, ReminderWarningFollowsTheChoicesAndTheNotificationSwitch) {
  TasksFixture f;
  Editor e(f);  // due 18:00, 30 minutes before: fine
  EXPECT_FALSE(e.warning()->isVisible());
  e.reminder()->setCurrentIndex(5);  // 1 day before a task due in two hours
  EXPECT_TRUE(e.warning()->isVisible());
  EXPECT_EQ(e.warning()->text(), QStringLiteral("That reminder time has already passed, so it won't fire."));
  e.reminder()->setCurrentIndex(0);
  EXPECT_FALSE(e.warning()->isVisible());
  ui::queueDialogAnswer(QVariant(qint64{15 * 60}));  // an hour ago
  QTest::mouseClick(e.find<ui::PickerField>("taskDueTimeField"), Qt::LeftButton);
  // At the due time, now 15:00, is an hour in the past, so a reminder with no lead can be too late
  // as well.
  e.reminder()->setCurrentIndex(1);
  EXPECT_TRUE(e.warning()->isVisible());

  f.state().setNotificationsEnabled(false);
  // A new editor starts with the 17:30 reminder, which is still ahead, so the text comes from the
  // switch alone.
  Editor off(f);
  EXPECT_EQ(off.warning()->text(),
            QStringLiteral("Notifications are off in Settings, so this reminder won't fire."));
}

// Builds only a state and a scope, with no window. The service flag is set before the editor is
// made, so the warning is there from the start.
TEST(TaskEditor, SaysWhenNoNotificationServiceAnswers) {
  testing::StateHarness harness(todayAt(16));
  harness.load();
  AppScope scope(*harness.state);
  scope.services().setNotificationsAvailable(false);
  screens::TaskEditorDialog editor(scope, std::nullopt);
  auto* warning = editor.findChild<QLabel*>(QStringLiteral("taskReminderWarning"));
  // The dialog is never shown, so isVisible() would be false for all its children. isHidden()
  // tells whether the label itself was hidden.
  EXPECT_FALSE(warning->isHidden());
  EXPECT_EQ(
      warning->text(),
      QStringLiteral("No notification service answers on this desktop, so this reminder won't be shown."));
}

TEST(TaskEditor, TheDueFieldsStackWhereTheyHaveNoRoomSideBySide) {
  TasksFixture f;
  Editor e(f);
  auto* date = e.find<ui::PickerField>("taskDueDateField");
  auto* time = e.find<ui::PickerField>("taskDueTimeField");
  // Runs the event loop first, because a resize moves the fields only once the layout has been
  // done again.
  const auto sideBySide = [&] {
    QApplication::processEvents();
    return date->y() == time->y() && date->x() < time->x();
  };
  EXPECT_TRUE(sideBySide());
  e.dialog.resize(260, e.dialog.height());
  EXPECT_FALSE(sideBySide());
  EXPECT_EQ(date->x(), time->x());
  EXPECT_LT(date->y(), time->y());
  e.dialog.resize(420, e.dialog.height());
  EXPECT_TRUE(sideBySide());
}

// An empty field is one line high, so the growth from one line to two gives the height of a line.
// Four lines need three more than the empty field, and six lines must not need more than four do.
TEST(TaskEditor, TheNotesGrowWithTheirLinesUpToFourThenScroll) {
  TasksFixture f;
  Editor e(f);
  auto* notes = e.find<QPlainTextEdit>("taskNotesInput");
  const int empty = notes->height();
  notes->setPlainText(QStringLiteral("a\nb"));
  const int line = notes->height() - empty;
  EXPECT_GT(line, 0);
  notes->setPlainText(QStringLiteral("a\nb\nc\nd"));
  EXPECT_EQ(notes->height(), empty + 3 * line);
  notes->setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf"));
  EXPECT_EQ(notes->height(), empty + 3 * line);
  notes->clear();
  EXPECT_EQ(notes->height(), empty);
}

// The ways out of the editor without saving: Cancel, Esc, and closing its window.
const std::vector<std::pair<const char*, std::function<void(Editor&)>>>& exitPaths() {
  // Built once and kept, since callers loop over it by reference. Esc is sent to the title field
  // and not to the dialog, as it would be for someone typing; the field leaves the key to its
  // parents.
  static const std::vector<std::pair<const char*, std::function<void(Editor&)>>> paths{
      {"Cancel",
       [](Editor& e) { QTest::mouseClick(e.find<QPushButton>("taskCancelButton"), Qt::LeftButton); }},
      {"Esc", [](Editor& e) { QTest::keyClick(e.title(), Qt::Key_Escape); }},
      {"close", [](Editor& e) { e.dialog.close(); }},
  };
  return paths;
}

// The error is spoken when it appears and also stays on the field as its description, so a screen
// reader can give it again when the field gets the focus.
TEST(TaskEditor, TheTitleErrorIsAnnouncedAsItAppears) {
  TasksFixture f;
  Editor e(f);
  e.save();
  EXPECT_EQ(ui::lastAnnouncement(), QStringLiteral("Give the task a name."));
  EXPECT_EQ(e.title()->accessibleDescription(), QStringLiteral("Give the task a name."));
}

TEST(TaskEditor, LeavingWithoutChangesClosesAtOnce) {
  for (const auto& [what, take] : exitPaths()) {
    TasksFixture f;
    const PlannerTask task = f.addTask("Essay", todayAt(18), 30);
    Editor e(f, task);
    // hasChanges() compares with what the editor opened with. A title that was edited and then
    // restored is no change, so none of the ways out may ask.
    QTest::keyClicks(e.title(), QStringLiteral("!"));
    QTest::keyClick(e.title(), Qt::Key_Backspace);  // typed back as it was
    EXPECT_FALSE(e.dialog.hasChanges()) << what;
    take(e);
    EXPECT_FALSE(e.dialog.isVisible()) << what;
    EXPECT_EQ(e.dialog.result(), QDialog::Rejected) << what;
    EXPECT_TRUE(ui::lastDialogAsked().isEmpty()) << what;
    ui::clearDialogAnswers();
  }
}

// Runs each way out for a new and an existing task, six cases in all. The first attempt is
// answered with keep editing, the second with discard.
TEST(TaskEditor, LeavingWithChangesAsksAndKeepEditingKeepsThem) {
  for (const auto& [what, take] : exitPaths()) {
    for (const bool existing : {false, true}) {
      TasksFixture f;
      std::optional<PlannerTask> task;
      if (existing) task = f.addTask("Essay", todayAt(18), 30);
      Editor e(f, task);
      if (existing)
        e.reminder()->setCurrentIndex(0);
      else
        QTest::keyClicks(e.title(), QStringLiteral("Read chapter 3"));
      const QString title = e.title()->text();
      const int reminder = e.reminder()->currentIndex();
      // Stops here if the edit went unnoticed, since the questions expected below would then not
      // be asked.
      ASSERT_TRUE(e.dialog.hasChanges()) << what;

      ui::queueDialogAnswer(QVariant(false));  // Keep editing
      take(e);
      EXPECT_EQ(ui::lastDialogAsked(),
                QStringLiteral("Discard changes?\nWhat you changed here has not been saved."))
          << what;
      EXPECT_TRUE(e.dialog.isVisible()) << what;
      EXPECT_EQ(e.title()->text(), title) << what;
      EXPECT_EQ(e.reminder()->currentIndex(), reminder) << what;

      ui::queueDialogAnswer(QVariant(true));  // Discard
      take(e);
      EXPECT_FALSE(e.dialog.isVisible()) << what;
      EXPECT_EQ(ui::queuedDialogAnswers(), 0) << what;
      EXPECT_EQ(f.state().tasks()->size(), existing ? 1u : 0u) << what;
      if (existing) {
        // The edit had removed the reminder in the editor only; after discarding, the stored task
        // still has its 30 minutes.
        EXPECT_EQ(f.state().tasks()->front().reminderMinutesBefore, 30) << what;
      }
      // The queue outlives the fixture. If a case failed to ask, its unused answer would otherwise
      // be taken by the next one.
      ui::clearDialogAnswers();
    }
  }
}

// A repeated key press must not start the question, only a fresh one. The single queued answer
// shows which press took it: still there after the repeat, used by the real Esc.
TEST(TaskEditor, AHeldEscActsOnceAndAsksInSpanish) {
  TasksFixture f;
  f.state().setLanguage("es");
  Editor e(f);
  QTest::keyClicks(e.title(), QStringLiteral("Ensayo"));
  ui::queueDialogAnswer(QVariant(false));
  // The repeats of the Esc that closed a picker reach the editor.
  QTest::simulateEvent(e.title(), true, Qt::Key_Escape, {}, QString(), true);
  EXPECT_EQ(ui::queuedDialogAnswers(), 1) << "nothing was asked";
  EXPECT_TRUE(e.dialog.isVisible());
  QTest::keyClick(e.title(), Qt::Key_Escape);
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("¿Descartar los cambios?\n")));
  EXPECT_TRUE(e.dialog.isVisible());
  EXPECT_EQ(e.title()->text(), QStringLiteral("Ensayo"));
}

}  // namespace
}  // namespace orvane
