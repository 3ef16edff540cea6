// What the student's hand does to the plan in the window: a moved session kept by the next plan, and
// changes undone and redone by the keys, by the message's "Undo" and from the session's sheet.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "screens/calendar/entry_block.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/session_card.h"
#include "ui/dialog_seam.h"
#include "ui/plan_action.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;

// Sends simulated keys and clicks to the calendar window, then compares the session, its topic and
// the message shown with what the action should leave. The fixture ties the planned session to a
// topic in box 2, so marking it done changes two records and an undo has to put back both. A
// dialog's answer must be queued before the click that asks for it. Messages are taken or closed
// between steps, so that a later check reads the message of its own step.
struct UndoFixture : CalendarFixture {
  UndoFixture() {
    topic = state().addTopic(makeTopic(calculus, "Limits").withBox(2));
    // The link is written straight to the database, so the state has to load again before the
    // window can know of it.
    harness.db->updateSession(session(planned).withTopicId(topic.id));
    state().load();
    QApplication::processEvents();
  }

  ui::BottomSheet* openSheet(std::int64_t sessionId) {
    screens::EntryBlock* block = gridBlock(sessionId);
    block->setFocus();
    QTest::keyClick(block, Qt::Key_Return);
    // Takes the last sheet in the window's list of children. The key press must have opened one,
    // since back() needs a list that is not empty.
    return window->findChildren<ui::BottomSheet*>().back();
  }
  // Sends the key to the widget with the focus, as a real keyboard would, and falls back to the
  // window when nothing has it.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key, modifiers);
  }
  const Topic& storedTopic() { return state().topics()->at(0); }

  // The topic as first stored, in box 2; an undo is compared with this copy.
  Topic topic;
};

TEST(CalendarUndo, ASessionMovedByHandSurvivesTheNextPlanAndShowsItsPin) {
  UndoFixture f;
  f.gridBlock(f.planned)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
  f.closeMessages();
  ui::generatePlanWithFeedback(*f.scope, f.screen);
  EXPECT_TRUE(f.message().contains(QStringLiteral(" Kept 1 session you placed. ")))
      << f.message().toStdString();
  // 1095 minutes after midnight is 18:15, where Alt+Down left the session; the new plan did not
  // move it.
  EXPECT_EQ(f.session(f.planned).startMinute, 1095);
  EXPECT_TRUE(f.session(f.planned).placedByHand);
  f.closeMessages();

  ui::BottomSheet* sheet = f.openSheet(f.planned);
  auto* card = sheet->findChild<ui::SessionCard*>();
  EXPECT_EQ(card->accessibleDescription(), QStringLiteral("Placed by you"));
  EXPECT_TRUE(card->findChild<QLabel*>(QStringLiteral("placedByHandPin"))->isVisible());
  QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("releaseSessionButton")), Qt::LeftButton);
  EXPECT_FALSE(f.session(f.planned).placedByHand);
}

TEST(CalendarUndo, DoneThenCtrlZIsPlannedAgainWithItsTopicAndCtrlShiftZMarksItDoneAgain) {
  UndoFixture f;
  ui::BottomSheet* sheet = f.openSheet(f.planned);
  // The answer waits here for the question that the click below brings up, and comes back as the
  // self-assessment of 5.
  ui::queueDialogAnswer(QVariant(5));
  QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("markSessionDone")), Qt::LeftButton);
  ASSERT_EQ(f.session(f.planned).status, SessionStatus::done);
  EXPECT_EQ(f.storedTopic().box, 3);
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Session marked done"));

  f.press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.session(f.planned).status, SessionStatus::planned);
  EXPECT_EQ(f.session(f.planned).selfAssessment, std::nullopt);
  // Compares the whole topic, not just its box, so an undo that left another compared field
  // changed would fail here.
  EXPECT_EQ(f.storedTopic(), f.topic);
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Undone: marked done."));

  f.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.session(f.planned).status, SessionStatus::done);
  EXPECT_EQ(f.session(f.planned).selfAssessment, 5);
  EXPECT_EQ(f.storedTopic().box, 3);
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Redone: marked done."));
  // After done, undo and redo, the rows in the database must still match the sessions held in
  // memory.
  EXPECT_EQ(f.harness.db->loadSessions(), *f.state().sessions());
}

TEST(CalendarUndo, ASkipIsUndoneFromTheMessagesUndo) {
  UndoFixture f;
  f.state().setLanguage("es");
  ui::BottomSheet* sheet = f.openSheet(f.planned);
  QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("skipSession")), Qt::LeftButton);
  ASSERT_EQ(f.session(f.planned).status, SessionStatus::skipped);
  EXPECT_EQ(f.message(), QStringLiteral("Sesión omitida"));
  auto* undo = f.find<QPushButton>("messageBarUndo");
  ASSERT_TRUE(undo->isVisible());
  EXPECT_EQ(undo->text(), QStringLiteral("Deshacer"));
  QTest::mouseClick(undo, Qt::LeftButton);
  EXPECT_EQ(f.session(f.planned).status, SessionStatus::planned);
  EXPECT_EQ(f.message(), QStringLiteral("Deshecho: omitida."));
  EXPECT_FALSE(undo->isVisible());  // the message of an undo offers no undo of its own
}

TEST(CalendarUndo, ADoneSessionIsReopenedFromItsSheet) {
  UndoFixture f;
  ui::BottomSheet* sheet = f.openSheet(f.done);
  EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("releaseSessionButton")));
  QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("reopenSessionButton")), Qt::LeftButton);
  EXPECT_EQ(f.session(f.done).status, SessionStatus::planned);
  EXPECT_EQ(f.message(), QStringLiteral("Back to planned."));
}

TEST(CalendarUndo, CtrlZInATextFieldUndoesTheTypingAndAnEmptyHistorySaysSo) {
  UndoFixture f;
  // The fixture has already added a topic and changed a session, yet the history is empty: that
  // set-up leaves no step to undo.
  f.press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Nothing to undo."));

  // Gives the history a step, so that a Ctrl+Z reaching the plan would show as a session no longer
  // skipped.
  f.state().markSkipped(f.planned);
  auto* field = new QLineEdit(f.screen);
  field->show();
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("notes"));
  // QLineEdit joins the typed letters into one undo step, so a single Ctrl+Z empties the field.
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QString());
  EXPECT_EQ(f.session(f.planned).status, SessionStatus::skipped);
}

}  // namespace
}  // namespace orvane::testing
