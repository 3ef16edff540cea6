// Sessions placed by hand in the calendar: added by a double-click on an empty hour or by the "Add
// session" buttons, made longer or shorter by their lower edge, the keys or the sheet, and removed from
// the sheet when they were added by hand. Each is stored, and the message says what it runs into.

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "calendar_fixture.h"
#include "screens/calendar/add_session_dialog.h"
#include "screens/calendar/day_strip_view.h"
#include "screens/calendar/length_choice.h"
#include "screens/calendar/month_view.h"
#include "ui/announcement.h"
#include "ui/bottom_sheet.h"
#include "ui/dialog_seam.h"
#include "ui/picker_field.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;

// Handles pending events first so that a dialog just asked for is on screen. Only a visible one
// counts, since a closed dialog can remain a child of the window; null means none is open.
screens::AddSessionDialog* openDialog(CalendarFixture& f) {
  QApplication::processEvents();
  for (auto* dialog : f.window->findChildren<screens::AddSessionDialog*>())
    if (dialog->isVisible()) return dialog;
  return nullptr;
}

// Double-clicks in the middle of the column, two pixels below the line of the given minute so that
// rounding does not put the click above it.
void doubleClickAt(screens::DayColumn& column, double minute) {
  const QPoint at(column.width() / 2, static_cast<int>(std::lround(column.scale().yOf(minute))) + 2);
  QTest::mouseDClick(&column, Qt::LeftButton, {}, at);
}

// The first session marked as added by hand. The fixture's own three are not marked, so nullopt
// means the test has added none.
std::optional<StudySession> addedSession(CalendarFixture& f) {
  for (const StudySession& s : *f.state().sessions())
    if (s.addedByHand) return s;
  return std::nullopt;
}

// Reads the database and not the state, which proves that the change was stored. An unknown id
// gives 0, a length no test expects.
std::int64_t storedLength(CalendarFixture& f, std::int64_t id) {
  for (const StudySession& s : f.harness.db->loadSessions())
    if (s.id == id) return s.durationMinutes;
  return 0;
}

void save(screens::AddSessionDialog& dialog) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addSessionSave")), Qt::LeftButton);
}

TEST(CalendarByHand, ADoubleClickOnAnEmptyHourAddsASessionPlacedByHand) {
  CalendarFixture f;
  f.state().addTopic(makeTopic(f.calculus, "Limits"));
  screens::DayColumn* thursday = f.gridColumn(kWednesday + days{1});
  ASSERT_TRUE(thursday);
  // The click is at 8:05 and the dialog proposes 8:00 (480), as the start falls on a quarter hour.
  doubleClickAt(*thursday, 8 * 60 + 5);
  screens::AddSessionDialog* dialog = openDialog(f);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->findChild<ui::DateField*>(QStringLiteral("addSessionDay"))->day(), kWednesday + days{1});
  EXPECT_EQ(dialog->findChild<ui::TimeField*>(QStringLiteral("addSessionStart"))->minute(), 480);
  auto* length = dialog->findChild<screens::LengthChoice*>(QStringLiteral("addSessionLength"));
  EXPECT_EQ(length->minutes(), f.state().settings().sessionMinutes);
  // The only topic of the course is already chosen, without a selection by the user.
  EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("addSessionTopic"))->currentText(),
            QStringLiteral("Limits"));
  // Differs from the default length checked above, so the stored 45 must come from the dialog.
  length->setMinutes(45);
  save(*dialog);

  const auto added = addedSession(f);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->date, kWednesday + days{1});
  EXPECT_EQ(added->startMinute, 480);
  EXPECT_EQ(added->durationMinutes, 45);
  EXPECT_TRUE(added->placedByHand);
  EXPECT_EQ(added->courseId, f.calculus);
  EXPECT_TRUE(added->topicId);
  // The fixture's three sessions and the new one.
  EXPECT_EQ(f.harness.db->loadSessions().size(), 4u);
  EXPECT_EQ(f.message(), QStringLiteral("Session added on Thu, Mar 12 · 8:00 AM"));
  EXPECT_FALSE(openDialog(f));
}

TEST(CalendarByHand, TheNarrowWeeksTimelineAddsOnADoubleClickToo) {
  // Narrow enough for the calendar to show one day's timeline under a strip of days instead of the
  // week grid.
  CalendarFixture f(420, 860);
  screens::DayColumn* timeline = f.screen->dayStripView()->timeline();
  ASSERT_TRUE(timeline->isVisible());
  doubleClickAt(*timeline, 8 * 60 + 20);
  screens::AddSessionDialog* dialog = openDialog(f);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->findChild<ui::DateField*>(QStringLiteral("addSessionDay"))->day(), timeline->day());
  // 8:20 becomes 8:15, so the start snaps to quarter hours and not to full ones.
  EXPECT_EQ(dialog->findChild<ui::TimeField*>(QStringLiteral("addSessionStart"))->minute(), 8 * 60 + 15);
  save(*dialog);
  ASSERT_TRUE(addedSession(f));
  EXPECT_EQ(addedSession(f)->startMinute, 8 * 60 + 15);
  // The header's button is its icon only here, and still reads as what it does.
  auto* button = f.screen->findChild<QPushButton*>(QStringLiteral("addSessionButton"));
  EXPECT_TRUE(button->text().isEmpty());
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Add session"));
}

TEST(CalendarByHand, ADoubleClickOnAnEntryAddsNothing) {
  CalendarFixture f;
  // The point lies inside the session's block, so the entry receives the double-click and the
  // empty column behind it does not.
  QTest::mouseDClick(f.gridBlock(f.planned), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_FALSE(openDialog(f));
}

TEST(CalendarByHand, TheHeadersButtonAddsOverAClassAndSaysSo) {
  CalendarFixture f;
  auto* button = f.screen->findChild<QPushButton*>(QStringLiteral("addSessionButton"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Add session"));
  // Masks out the tab bit, because the policy may allow focus by click as well.
  EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  QTest::mouseClick(button, Qt::LeftButton);
  screens::AddSessionDialog* dialog = openDialog(f);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->findChild<ui::DateField*>(QStringLiteral("addSessionDay"))->day(), kWednesday);
  auto* course = dialog->findChild<QComboBox*>(QStringLiteral("addSessionCourse"));
  course->setCurrentIndex(course->findText(QStringLiteral("Physics")));
  // 10:00 is the start of the Physics lecture. The overlap is only mentioned in the message; the
  // session is stored all the same.
  dialog->findChild<ui::TimeField*>(QStringLiteral("addSessionStart"))->setMinute(600);
  save(*dialog);

  const auto added = addedSession(f);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->courseId, f.physics);
  EXPECT_FALSE(added->topicId);  // Physics has no topics
  EXPECT_EQ(f.message(),
            QStringLiteral(
                "Session added on Wed, Mar 11 · 10:00 AM. Overlaps Physics · Lecture 10:00 AM–11:30 AM."));
}

TEST(CalendarByHand, AMoveIsDoneOverAClassOnADayWithoutStudyTimeAndTheMessageSaysSo) {
  CalendarFixture f;
  // kWednesday then has no study time, so the move to 10:00 meets two obstacles at once: the day
  // and the lecture. Neither stops it, and the message names both after the new time.
  f.state().setAvailability(Availability({{1, 120}}));  // Mondays only
  f.state().setLanguage("es");
  QApplication::processEvents();
  f.screen->dropSession(f.session(f.planned), kWednesday, 600);
  EXPECT_EQ(f.session(f.planned).startMinute, 600);
  EXPECT_EQ(f.message(), QStringLiteral("Sesión movida a mié, 11 mar · 10:00. Este día no tiene tiempo "
                                        "de estudio. Se solapa con Physics · Lecture 10:00–11:30."));
}

TEST(CalendarByHand, AStartThatWouldEndAfterMidnightIsSaidInTheDialogAndNothingIsWritten) {
  CalendarFixture f;
  doubleClickAt(*f.gridColumn(kWednesday), 480);
  screens::AddSessionDialog* dialog = openDialog(f);
  ASSERT_TRUE(dialog);
  // With the proposed length a start at 23:30 runs past midnight. The check comes on saving, and
  // the dialog stays open with the error so that the start can be corrected.
  dialog->findChild<ui::TimeField*>(QStringLiteral("addSessionStart"))->setMinute(23 * 60 + 30);
  save(*dialog);
  auto* error = dialog->findChild<QLabel*>(QStringLiteral("addSessionError"));
  EXPECT_TRUE(error->isVisible());
  EXPECT_EQ(error->text(), QStringLiteral("The session must end by midnight."));
  EXPECT_EQ(ui::lastAnnouncement(), error->text());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(addedSession(f));
  EXPECT_EQ(f.harness.db->loadSessions().size(), 3u);
  // The refused save left the dialog open, so it is closed here before the fixture goes.
  dialog->reject();
}

TEST(CalendarByHand, TheMonthViewsDayListAddsToTheSelectedDay) {
  CalendarFixture f;
  f.screen->switchView(screens::CalendarView::month);
  QApplication::processEvents();
  QPushButton* button = f.screen->monthView()->addSessionButton();
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Add session"));
  QTest::mouseClick(button, Qt::LeftButton);
  screens::AddSessionDialog* dialog = openDialog(f);
  ASSERT_TRUE(dialog);
  // The day comes from the selection in the month view and not from a click position, as there is
  // no hour to point at.
  EXPECT_EQ(dialog->findChild<ui::DateField*>(QStringLiteral("addSessionDay"))->day(),
            f.screen->anchors().selectedDay);
  save(*dialog);
  ASSERT_TRUE(addedSession(f));
  EXPECT_EQ(addedSession(f)->date, f.screen->anchors().selectedDay);
}

TEST(CalendarByHand, DraggingTheLowerEdgeChangesTheLengthInQuarterHoursWithALiveEnd) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.planned);  // 18:00–18:50
  screens::DayColumn* wednesday = f.gridColumn(kWednesday);
  ASSERT_TRUE(block && wednesday);
  // The mouse events go to the window and not to the block, so Qt itself finds the widget under
  // the pointer. All positions must therefore be in window coordinates.
  QWindow* window = f.window->windowHandle();
  // Two pixels above the block's bottom, within the strip that resizes; a press further up would
  // belong to the block itself.
  const QPoint edge = block->mapTo(f.window.get(), QPoint(block->width() / 2, block->height() - 2));
  // Turns a minute of the day into a window y by way of the column's own scale, so the test does
  // not depend on the height of an hour.
  const auto yOf = [&](double minute) {
    return wednesday
        ->mapTo(f.window.get(), QPoint(0, static_cast<int>(std::lround(wednesday->scale().yOf(minute)))))
        .y();
  };
  // A click on the edge is no resize.
  QTest::mouseClick(window, Qt::LeftButton, {}, edge);
  // Neither the length changed nor did the sheet open, which a click elsewhere on the block would
  // do.
  EXPECT_EQ(f.session(f.planned).durationMinutes, 50);
  EXPECT_FALSE(f.window->findChild<ui::BottomSheet*>());

  QTest::mousePress(window, Qt::LeftButton, {}, edge);
  // 77 minutes after the start is shown as 75, the nearest quarter hour. resizeMinutes() holds the
  // length while the drag lasts.
  QTest::mouseMove(window, QPoint(edge.x(), yOf(18 * 60 + 77)));
  EXPECT_EQ(wednesday->resizeMinutes(), 75);
  // Pulling the edge must not start the drag that moves a session to another time.
  EXPECT_FALSE(f.screen->drag().isActive());
  QTest::mouseMove(window, QPoint(edge.x(), yOf(18 * 60 + 3)));
  // Three minutes would round to 0, so the length stops at one quarter hour.
  EXPECT_EQ(wednesday->resizeMinutes(), 15);  // never shorter
  QTest::mouseMove(window, QPoint(edge.x(), yOf(19 * 60 + 31)));
  EXPECT_EQ(wednesday->resizeMinutes(), 90);
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(edge.x(), yOf(19 * 60 + 31)));

  // Empty again once the button is released; the 90 minutes, rounded from 91, are now in the
  // session.
  EXPECT_FALSE(wednesday->resizeMinutes());
  EXPECT_EQ(f.session(f.planned).durationMinutes, 90);
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);
  EXPECT_TRUE(f.session(f.planned).placedByHand);
  EXPECT_EQ(storedLength(f, f.planned), 90);
  EXPECT_EQ(f.message(), QStringLiteral("Session now 90 min, until 7:30 PM"));
}

TEST(CalendarByHand, AltShiftArrowsChangeAFocusedSessionsLengthByAQuarterHour) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.planned);
  block->setFocus();
  QTest::keyClick(block, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
  // The step is added to the length and not rounded to a quarter hour: 50 becomes 65, and two
  // steps back make 35.
  EXPECT_EQ(f.session(f.planned).durationMinutes, 65);
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);
  EXPECT_TRUE(f.session(f.planned).placedByHand);
  ASSERT_TRUE(QApplication::focusWidget());
  // The change may replace the block, so the focus is checked by session id. The next keys go to
  // the widget that has the focus now, not to the old pointer.
  EXPECT_EQ(QApplication::focusWidget()->property("sessionId").toLongLong(), f.planned);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.session(f.planned).durationMinutes, 35);
  EXPECT_EQ(storedLength(f, f.planned), 35);

  // A done session keeps its length.
  screens::EntryBlock* done = f.gridBlock(f.done);
  done->setFocus();
  QTest::keyClick(done, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.session(f.done).durationMinutes, 50);
}

TEST(CalendarByHand, TheSheetsLengthFieldStoresTheLength) {
  CalendarFixture f;
  QTest::mouseClick(f.gridBlock(f.planned), Qt::LeftButton);
  auto* sheet = f.window->findChild<ui::BottomSheet*>();
  ASSERT_TRUE(sheet && sheet->isVisible());
  auto* field = sheet->findChild<screens::LengthChoice*>(QStringLiteral("sessionLengthField"));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->accessibleName(), QStringLiteral("Length (minutes)"));
  // The last entry is the longest length offered.
  EXPECT_EQ(field->itemText(field->count() - 1), QStringLiteral("240 min"));
  field->setFocus();
  // Chosen from the keyboard, as a user does: one step of 5 minutes shorter at a time.
  QTest::keyClick(field, Qt::Key_Up);
  QTest::keyClick(field, Qt::Key_Up);
  // Two steps of 5 minutes from 50. Each one is stored as it is chosen, without a button to
  // confirm.
  EXPECT_EQ(f.session(f.planned).durationMinutes, 40);
  EXPECT_EQ(storedLength(f, f.planned), 40);
  EXPECT_EQ(field->currentText(), QStringLiteral("40 min"));
  EXPECT_TRUE(f.session(f.planned).placedByHand);
  // Back to the first length: the field compares with what is stored now.
  QTest::keyClick(field, Qt::Key_Down);
  QTest::keyClick(field, Qt::Key_Down);
  EXPECT_EQ(f.session(f.planned).durationMinutes, 50);
  // Changing the length marks the session as placed by hand, but it was not added by hand, and
  // only such sessions can be removed.
  EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("removeSessionButton")));
}

TEST(CalendarByHand, ASessionAddedByHandIsRemovedFromItsSheetAfterAsking) {
  CalendarFixture f;
  // Added through the state directly, since the dialog has its own tests. It has no topic, so the
  // question below names only the course.
  const std::int64_t id =
      f.state().addSession(f.physics, LocalDateTime(kWednesday), 8 * 60, 30, std::nullopt).id;
  QApplication::processEvents();
  const auto openSheet = [&] {
    QTest::mouseClick(f.gridBlock(id), Qt::LeftButton);
    auto sheets = f.window->findChildren<ui::BottomSheet*>();
    // An earlier sheet can still be a child of the window, so the last one found is taken.
    return sheets.isEmpty() ? nullptr : sheets.back();
  };
  ui::BottomSheet* sheet = openSheet();
  ASSERT_TRUE(sheet);
  auto* remove = sheet->findChild<QPushButton*>(QStringLiteral("removeSessionButton"));
  ASSERT_TRUE(remove);
  EXPECT_EQ(remove->accessibleName(), QStringLiteral("Remove session"));

  // The answer has to be queued before the click, because the question is asked while the click is
  // handled.
  ui::queueDialogAnswer(QVariant(false));
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(ui::lastDialogAsked(), QStringLiteral("Remove this session?\nPhysics"));
  EXPECT_TRUE(addedSession(f));

  // Opened anew after the refusal, so the button is looked up again in this sheet and the old
  // pointer is not used.
  sheet = openSheet();
  ui::queueDialogAnswer(QVariant(true));
  QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("removeSessionButton")), Qt::LeftButton);
  EXPECT_FALSE(addedSession(f));
  EXPECT_EQ(f.harness.db->loadSessions().size(), 3u);
  EXPECT_EQ(f.message(), QStringLiteral("Session removed"));
  // The queue is shared beyond this test, so an answer left over would reply to another test's
  // question.
  ui::clearDialogAnswers();
}

}  // namespace
}  // namespace orvane::testing
