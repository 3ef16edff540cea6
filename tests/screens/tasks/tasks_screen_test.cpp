/*
 * Runs the tasks page inside the main window and checks what a user sees and can do: groups,
 * texts, toggling, editing, deleting and language. Tasks go in through the app state and the page
 * is then read back through its visible cards and labels. The clock is the harness's own value,
 * 16:00 at the start, and stands still until a test moves it. Dialogs are either inspected while
 * open through answerModal or answered by a reply queued before the key press that raises them.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "screens/tasks/completed_header.h"
#include "screens/tasks/done_toggle.h"
#include "screens/tasks/task_editor_dialog.h"
#include "support/modal_answer.h"
#include "tasks_fixture.h"
#include "ui/dialog_seam.h"
#include "ui/window_activation.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::answerModal;
using testing::kTasksToday;
using testing::TasksFixture;
using testing::todayAt;
using testing::waitUntil;

// Each of the four tasks belongs to a different group, so the order of the cards also shows the
// order of the groups. The red, bold due text depends on the group and not on the due time alone:
// the completed task was due at 10:00, six hours ago, and stays plain.
TEST(TasksScreen, ShowsTheGroupsInOrderWithTheOverdueDueTextInTheErrorColour) {
  TasksFixture f;
  f.addTask("Lab report", todayAt(-1));  // yesterday 23:00
  f.addTask("Read chapter", todayAt(18), 30);
  f.addTask("Essay", todayAt(24 + 9));
  const PlannerTask done = f.addTask("Form", todayAt(10));
  f.state().setTaskCompleted(done.id, true);

  for (const char* label :
       {"overdueTasksLabel", "todayTasksLabel", "upcomingTasksLabel", "completedTasksHeader"})
    EXPECT_TRUE(f.labelShown(label)) << label;
  const auto cards = f.visibleCards();
  ASSERT_EQ(cards.size(), 3u);  // the completed group starts closed
  EXPECT_EQ(cards[0]->task().title, "Lab report");
  EXPECT_EQ(cards[1]->task().title, "Read chapter");
  EXPECT_EQ(cards[2]->task().title, "Essay");
  // Taken from the theme in use and not written as a fixed colour, so the check holds when the
  // palette changes.
  const QColor error = f.scope->theme().scheme.error;
  EXPECT_EQ(cards[0]->dueLabel()->palette().color(QPalette::WindowText), error);
  EXPECT_TRUE(cards[0]->dueLabel()->font().bold());
  EXPECT_NE(cards[1]->dueLabel()->palette().color(QPalette::WindowText), error);
  EXPECT_EQ(cards[1]->dueLabel()->text(), QStringLiteral("Today · 6:00 PM"));
  EXPECT_EQ(cards[1]->reminderBell()->toolTip(), QStringLiteral("30 min before"));
  EXPECT_EQ(cards[2]->dueLabel()->text(), QStringLiteral("Tomorrow · 9:00 AM"));

  auto* header = f.screen().findChild<screens::CompletedHeader*>();
  EXPECT_EQ(header->accessibleName(), QStringLiteral("COMPLETED (1)"));
  QTest::mouseClick(header, Qt::LeftButton);
  // The completed card can be looked up only after the click, because cardOf searches visible
  // cards and a closed group has none.
  ASSERT_EQ(f.visibleCards().size(), 4u);
  screens::TaskCard* form = f.cardOf("Form");
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->reminderBell()->isVisible());
  EXPECT_FALSE(form->dueLabel()->font().bold());  // past due but done: not red
}

// The empty state depends on there being no tasks at all, not on there being no visible cards.
// With one completed task it gives way to the completed header, though that group is closed and
// shows nothing yet. Space on the header opens it just as a click does.
TEST(TasksScreen, EmptyStateThenOnlyAClosedCompletedRow) {
  TasksFixture f;
  EXPECT_TRUE(f.screen().findChild<QWidget*>(QStringLiteral("tasksEmptyState"))->isVisible());
  EXPECT_FALSE(f.screen().findChild<QWidget*>(QStringLiteral("tasksList"))->isVisible());
  const PlannerTask task = f.addTask("Form", todayAt(10));
  f.state().setTaskCompleted(task.id, true);
  EXPECT_FALSE(f.screen().findChild<QWidget*>(QStringLiteral("tasksEmptyState"))->isVisible());
  EXPECT_TRUE(f.labelShown("completedTasksHeader"));
  EXPECT_FALSE(f.labelShown("todayTasksLabel"));
  EXPECT_TRUE(f.visibleCards().empty());
  QTest::keyClick(f.screen().findChild<screens::CompletedHeader*>(), Qt::Key_Space);
  EXPECT_EQ(f.visibleCards().size(), 1u);
}

// The first wait is the half hour until 16:30 plus one second, 1,801,000 ms. The page has to arm
// the timer anew after it fires, since it is single shot.
TEST(TasksScreen, RegroupsOneSecondAfterADueMomentWithoutAnyAction) {
  TasksFixture f;
  f.addTask("Quiz", todayAt(16, 30));
  f.addTask("Later", todayAt(20));
  const QTimer& timer = f.screen().regroupTimer();
  EXPECT_TRUE(timer.isActive());
  EXPECT_TRUE(timer.isSingleShot());
  EXPECT_EQ(timer.interval(), (30 * 60 + 1) * 1000);
  EXPECT_TRUE(f.labelShown("todayTasksLabel"));
  EXPECT_FALSE(f.labelShown("overdueTasksLabel"));

  // The clock reaches the due moment and the timer fires.
  f.harness.now = todayAt(16, 30) + seconds{1};
  // Moving the harness clock does not speed up a real QTimer, so it is restarted with no delay to
  // fire on the next pass of the event loop. The cast is needed because the page hands the timer
  // out as const. This also sets the interval to 0, so the interval read at the end must have been
  // set by the page.
  const_cast<QTimer&>(timer).start(0);
  EXPECT_TRUE(waitUntil([&] { return f.labelShown("overdueTasksLabel"); }));
  EXPECT_EQ(f.visibleCards()[0]->task().title, "Quiz");
  // The next wait is to the next due moment.
  EXPECT_EQ(timer.interval(), (3 * 3600 + 30 * 60) * 1000);  // 20:00 and one second, from 16:30:01
}

// From 16:00 to midnight is eight hours, plus the second. At 07:00 the next day the essay is still
// two hours ahead, so it moves from upcoming to today and not to overdue.
TEST(TasksScreen, WaitsForMidnightWhenNothingFallsDueTodayAndRegroupsOnReturn) {
  TasksFixture f;
  f.addTask("Essay", todayAt(24 + 9));
  EXPECT_EQ(f.screen().regroupTimer().interval(), (8 * 3600 + 1) * 1000);
  // The machine slept past midnight; coming back to the front regroups at once.
  f.harness.now = todayAt(24 + 7);
  // The signal is raised by hand in place of a real window change. The checks follow without
  // running the event loop, so the page must regroup while the signal is being handled.
  Q_EMIT ui::WindowActivation::instance().becameActive();
  EXPECT_EQ(f.visibleCards()[0]->dueLabel()->text(), QStringLiteral("Today · 9:00 AM"));
  EXPECT_TRUE(f.labelShown("todayTasksLabel"));
  EXPECT_FALSE(f.labelShown("upcomingTasksLabel"));
}

// The accessible name and the tooltip must stay the same text, and both change with the state of
// the task.
TEST(TasksScreen, DoneToggleIsACheckNamedByItsTooltipAndMovesTheTask) {
  TasksFixture f;
  f.addTask("Essay", todayAt(18));
  screens::DoneToggle* toggle = f.cardOf("Essay")->doneToggle();
  EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Mark as done"));
  EXPECT_EQ(toggle->toolTip(), toggle->accessibleName());
  toggle->setFocus();
  QTest::keyClick(toggle, Qt::Key_Space);
  // The completion is waited for, as it need not be stored by the time the key press returns. Its
  // time must equal the harness clock, which shows that the state does not read the system time.
  ASSERT_TRUE(waitUntil([&] { return f.state().tasks()->front().completedAt.has_value(); }));
  EXPECT_EQ(*f.state().tasks()->front().completedAt, f.harness.now);
  EXPECT_TRUE(f.visibleCards().empty());
  QTest::mouseClick(f.screen().findChild<screens::CompletedHeader*>(), Qt::LeftButton);
  EXPECT_EQ(f.cardOf("Essay")->doneToggle()->accessibleName(), QStringLiteral("Mark as not done"));
}

// First is completed at 16:00 and Second at 16:05. Without the step in between both would carry
// the same completion time, as the clock stands still.
TEST(TasksScreen, LaterCompletionListedFirst) {
  TasksFixture f;
  const PlannerTask first = f.addTask("First", todayAt(18));
  const PlannerTask second = f.addTask("Second", todayAt(17));
  f.state().setTaskCompleted(first.id, true);
  f.harness.now += minutes{5};
  f.state().setTaskCompleted(second.id, true);
  QTest::mouseClick(f.screen().findChild<screens::CompletedHeader*>(), Qt::LeftButton);
  const auto cards = f.visibleCards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->task().title, "Second");
}

TEST(TasksScreen, EnterOpensACardAndCtrlNAddsATask) {
  TasksFixture f;
  f.addTask("Essay", todayAt(18));
  screens::TaskCard* card = f.cardOf("Essay");
  card->setFocus();
  // The first function opens the dialog and the second looks at it while it is open. The modal
  // dialog would otherwise hold up the test.
  answerModal<screens::TaskEditorDialog>(
      [&] { QTest::keyClick(card, Qt::Key_Return); },
      [](screens::TaskEditorDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit task"));
        EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("taskTitleInput"))->text(),
                  QStringLiteral("Essay"));
      });
  // Shortcuts answer in the active window only; the offscreen desktop gives it no focus back by itself.
  f.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
  answerModal<screens::TaskEditorDialog>(
      [&] { QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier); },
      [](screens::TaskEditorDialog& editor) {
        // A new task starts from proposed values: 16:00 plus two hours gives 18:00, with a
        // reminder 30 minutes before. The title has the focus, so typing can begin at once.
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("New task"));
        EXPECT_EQ(editor.dueAt(), todayAt(18));
        EXPECT_EQ(editor.findChild<QComboBox*>(QStringLiteral("taskReminderChoice"))->currentText(),
                  QStringLiteral("30 min before"));
        EXPECT_EQ(editor.focusWidget(), editor.findChild<QLineEdit*>(QStringLiteral("taskTitleInput")));
      });
}

TEST(TasksScreen, DeleteOnAFocusedCardAsksFirst) {
  TasksFixture f;
  f.addTask("Essay", todayAt(18));
  screens::TaskCard* card = f.cardOf("Essay");
  card->setFocus();
  // The answer has to be in the queue before the key press that asks. An empty queue afterwards
  // shows that the question was really asked; the events are then processed so that a wrong
  // deletion would have happened before the list is counted.
  ui::queueDialogAnswer(QVariant(false));
  QTest::keyClick(card, Qt::Key_Delete);
  EXPECT_TRUE(waitUntil([] { return ui::queuedDialogAnswers() == 0; }));
  QApplication::processEvents();
  EXPECT_EQ(ui::lastDialogAsked(), QStringLiteral("Delete this task?\nEssay"));
  EXPECT_EQ(f.state().tasks()->size(), 1u);

  // The refusal left the card in place, so the same pointer serves for the second try.
  ui::queueDialogAnswer(QVariant(true));
  QTest::keyClick(card, Qt::Key_Delete);
  EXPECT_TRUE(waitUntil([&] { return f.state().tasks()->empty(); }));
  EXPECT_EQ(f.message(), QStringLiteral("Task deleted"));
  EXPECT_TRUE(f.screen().findChild<QWidget*>(QStringLiteral("tasksEmptyState"))->isVisible());
}

// The language changes after the task is on the page, so the card and the add button must renew
// their texts and not just read them once when built.
TEST(TasksScreen, SpeaksSpanish) {
  TasksFixture f;
  f.addTask("Ensayo", todayAt(24 + 9), 1440);
  f.state().setLanguage("es");
  screens::TaskCard* card = f.cardOf("Ensayo");
  EXPECT_EQ(card->dueLabel()->text(), QStringLiteral("Mañana · 09:00"));
  EXPECT_EQ(card->reminderBell()->toolTip(), QStringLiteral("1 día antes"));
  EXPECT_EQ(card->doneToggle()->accessibleName(), QStringLiteral("Marcar como hecha"));
  EXPECT_EQ(f.screen().findChild<QWidget*>(QStringLiteral("addTaskButton"))->accessibleName(),
            QStringLiteral("Añadir tarea"));
}

}  // namespace
}  // namespace orvane
