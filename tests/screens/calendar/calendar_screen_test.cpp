/*
 * Drives the calendar page in a real window through clicks, keys, resizing and a clock set by
 * hand, and checks what it shows and stores. Each test builds its own CalendarFixture, so the
 * starting point is always Wednesday 11 March 2026 at 16:00 in the week view. Sessions inserted
 * straight into the database appear only after the state loads again, while moves made through the
 * page are read back from the state. Widgets are looked up again after a change that may have
 * replaced them.
 */
#include "calendar_fixture.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include "screens/calendar/day_button.h"
#include "screens/calendar/day_strip_view.h"
#include "screens/calendar/month_view.h"
#include "screens/calendar/side_rail.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/session_card.h"
#include "ui/dialog_seam.h"
#include "ui/minute_clock.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;
using screens::CalendarView;

// Compared by address with the screen's views, this tells which body the page has chosen,
// independent of whether the window is on display.
QWidget* shownBody(screens::CalendarScreen& screen) {
  return screen.findChild<QStackedWidget*>()->currentWidget();
}

// Resizes the window so that the calendar page gets `width`.
void giveCalendarWidth(CalendarFixture& f, int width) {
  // Works by difference: whatever the window needs beside the page is assumed to stay the same, so
  // the window grows or shrinks by what the page lacks. The check below catches a case where that
  // does not hold, such as a window held at a minimum width.
  f.resize(f.window->width() + width - f.screen->width(), 800);
  ASSERT_EQ(f.screen->width(), width);
}

TEST(CalendarScreen, ChoosesTheBodyAndTheSideRailByWidth) {
  CalendarFixture f;
  EXPECT_EQ(f.screen->view(), CalendarView::week);
  EXPECT_EQ(shownBody(*f.screen), f.screen->timeGrid());
  ASSERT_EQ(f.screen->timeGrid()->columns().size(), 7u);
  EXPECT_EQ(f.screen->timeGrid()->columns().front()->day(), local_days{2026y / 3 / 9});
  EXPECT_EQ(f.screen->headerTitle(), QStringLiteral("March 2026"));
  EXPECT_EQ(f.find<QLabel>("calendarRange")->text(), QStringLiteral("Mar 9 – Mar 15"));

  // 1020 is the narrowest page with the side rail; one pixel less and it goes.
  giveCalendarWidth(f, 1020);
  EXPECT_TRUE(f.screen->sideRail()->isVisible());
  giveCalendarWidth(f, 1019);
  EXPECT_FALSE(f.screen->sideRail()->isVisible());

  // Without the rail the week body is the page less its margins of 16.
  giveCalendarWidth(f, 732);
  // With 16 on each side, a page of 732 leaves 700 for the week, just enough for seven columns. At
  // 731 the body gets 699 and the day strip takes over.
  EXPECT_EQ(shownBody(*f.screen), f.screen->timeGrid());
  giveCalendarWidth(f, 731);
  EXPECT_EQ(shownBody(*f.screen), f.screen->dayStripView());
  EXPECT_EQ(f.screen->dayStripView()->pills().size(), 7u);
  EXPECT_EQ(f.screen->dayStripView()->timeline()->day(), kWednesday);

  // The page is still 731 wide: the limit for seven columns does not hold for three, so the time
  // grid comes back.
  f.screen->switchView(CalendarView::threeDay);
  EXPECT_EQ(shownBody(*f.screen), f.screen->timeGrid());
  EXPECT_EQ(f.screen->timeGrid()->columns().size(), 3u);
  EXPECT_EQ(f.screen->timeGrid()->columns().front()->day(), kWednesday);

  f.screen->switchView(CalendarView::month);
  EXPECT_EQ(shownBody(*f.screen), f.screen->monthView());
  EXPECT_EQ(f.screen->headerTitle(), QStringLiteral("March 2026"));
  const auto& cells = f.screen->monthView()->cells();
  ASSERT_EQ(cells.size(), 42u);
  EXPECT_EQ(cells.front()->state().day, local_days{2026y / 2 / 23});
  EXPECT_TRUE(cells.front()->state().dimmed);
  EXPECT_TRUE(cells[16]->state().selected);  // Wednesday the 11th
  // Wednesday's three entries each give a dot: the Physics class and the two Calculus sessions.
  EXPECT_EQ(cells[16]->state().dots.size(), 3u);
}

TEST(CalendarScreen, HeaderStepsAndComesBackToToday) {
  CalendarFixture f;
  QTest::mouseClick(f.find<QWidget>("nextSpan"), Qt::LeftButton);
  EXPECT_EQ(f.screen->anchors().anchor, local_days{2026y / 3 / 16});
  // Stepping moves the span on show but not the selected day, which is now outside it.
  EXPECT_EQ(f.screen->anchors().selectedDay, kWednesday);
  EXPECT_EQ(f.find<QLabel>("calendarRange")->text(), QStringLiteral("Mar 16 – Mar 22"));
  QTest::mouseClick(f.find<QWidget>("todayButton"), Qt::LeftButton);
  EXPECT_EQ(f.screen->anchors().anchor, local_days{2026y / 3 / 9});

  QTest::mouseClick(f.find<QWidget>("monthView"), Qt::LeftButton);
  EXPECT_EQ(f.screen->view(), CalendarView::month);
  // The same button follows the view: here it goes back a month instead of a week.
  QTest::mouseClick(f.find<QWidget>("previousSpan"), Qt::LeftButton);
  EXPECT_EQ(f.screen->headerTitle(), QStringLiteral("February 2026"));
}

TEST(CalendarScreen, LaysOverlappingEntriesSideBySide) {
  CalendarFixture f;
  // Runs from 10:30, within the class that starts at 10:00, so the two must share the column.
  StudySession overlapping = makeSession(f.calculus, kWednesday, 630);  // inside Physics 10:00–11:30
  f.harness.db->insertSessions({overlapping});
  f.state().load();
  screens::DayColumn* wednesday = f.gridColumn(kWednesday);
  std::vector<QRect> morning;
  // Leaves out the sessions at 15:00 and 18:00, which overlap nothing and would take the full
  // width.
  for (screens::EntryBlock* block : wednesday->blocks())
    if (block->entry()->startMinute() < 720) morning.push_back(block->geometry());
  ASSERT_EQ(morning.size(), 2u);
  EXPECT_LE(morning[0].right(), morning[1].left());
  // Half the column less a gap of 1 on each side, as in gridEntryBox; the tolerance of 1 allows
  // for rounding to whole pixels.
  EXPECT_NEAR(morning[0].width(), wednesday->width() / 2 - 2, 1);
}

TEST(CalendarScreen, HiddenCoursesLeaveEveryViewButNotTheSummary) {
  CalendarFixture f;
  f.state().markDone(f.done, 4);
  // Read before the filter is used, to compare with later: the summary counts hidden courses too.
  const QString change = f.screen->sideRail()->changeText();
  QCheckBox* physicsFilter = nullptr;
  for (QCheckBox* box : f.screen->sideRail()->filters())
    if (box->accessibleName() == QStringLiteral("Physics")) physicsFilter = box;
  ASSERT_TRUE(physicsFilter);
  EXPECT_TRUE(physicsFilter->isChecked());
  QTest::mouseClick(physicsFilter, Qt::LeftButton);
  EXPECT_EQ(f.screen->hiddenCourseIds(), (std::set<std::int64_t>{f.physics}));

  // The only class meeting in the fixture belongs to Physics, so any meeting at all is a failure.
  // Testing for it first also keeps session() from being followed on an entry that is a meeting.
  for (screens::DayColumn* column : f.screen->timeGrid()->columns())
    for (screens::EntryBlock* block : column->blocks())
      EXPECT_FALSE(block->entry()->meeting() || block->entry()->session()->courseId == f.physics);
  EXPECT_EQ(f.screen->sideRail()->changeText(), change);

  f.screen->switchView(CalendarView::month);
  // Three dots less the Physics class.
  EXPECT_EQ(f.screen->monthView()->cells()[16]->state().dots.size(), 2u);  // the two Calculus sessions
  EXPECT_TRUE(f.screen->monthView()->cells()[17]->state().dots.empty());   // Thursday's Physics session
  // The list belongs to the selected day, still Wednesday, and shows a card for each of the two
  // Calculus sessions.
  EXPECT_EQ(f.screen->monthView()->dayList()->findChildren<ui::SessionCard*>().size(), 2u);

  // The box found at the start is used again: the rail keeps it through the filter change and the
  // switch of view.
  QTest::mouseClick(physicsFilter, Qt::LeftButton);
  EXPECT_TRUE(f.screen->hiddenCourseIds().empty());
}

TEST(CalendarScreen, WithoutTheSideRailHiddenCoursesCanBeShownAgain) {
  CalendarFixture f;
  giveCalendarWidth(f, 1100);
  // The button needs two things at once: a hidden course, and no side rail whose filters could
  // bring it back. The steps below add one condition at a time.
  auto* showAll = f.find<QPushButton>("showAllCourses");
  EXPECT_FALSE(showAll->isVisible()) << "nothing hidden";
  f.screen->toggleCourse(f.physics);
  EXPECT_FALSE(showAll->isVisible()) << "the rail's filters are at hand";

  // Below the 1020 the rail needs, but wide enough for the week's time grid, which gridBlock
  // searches at the end.
  giveCalendarWidth(f, 800);
  ASSERT_FALSE(f.screen->sideRail()->isVisible());
  ASSERT_TRUE(showAll->isVisible());
  EXPECT_EQ(showAll->accessibleName(), QStringLiteral("Show all courses"));
  QTest::mouseClick(showAll, Qt::LeftButton);
  EXPECT_TRUE(f.screen->hiddenCourseIds().empty());
  EXPECT_FALSE(showAll->isVisible());
  EXPECT_TRUE(f.gridBlock(f.planned));
}

TEST(CalendarScreen, FollowsTheClockAcrossAMinuteAndAMidnightWithoutADataChange) {
  CalendarFixture f;
  giveCalendarWidth(f, 1100);
  ui::MinuteClock& clock = f.scope->minuteClock();
  screens::SideRail& rail = *f.screen->sideRail();
  // 16:00 is minute 960, and the planned review at 18:00 is two hours ahead.
  EXPECT_EQ(f.gridColumn(kWednesday)->nowMarkerMinute(), 960);
  EXPECT_EQ(rail.nextSessionText(), QStringLiteral("Calculus II\nStarts in 2h 0m"));

  // The time is moved by hand and catchUp makes the page notice it. The state is not loaded again,
  // so each change from here on comes from the clock alone.
  f.harness.now += 1min;
  clock.catchUp();
  EXPECT_EQ(f.gridColumn(kWednesday)->nowMarkerMinute(), 961);
  EXPECT_EQ(rail.nextSessionText(), QStringLiteral("Calculus II\nStarts in 1h 59m"));

  f.screen->switchView(CalendarView::month);
  // The reference is kept across midnight on purpose: the same cells have to hand the today mark
  // from index 16 to 17.
  const auto& cells = f.screen->monthView()->cells();
  ASSERT_TRUE(cells[16]->state().today);
  f.harness.now = LocalDateTime(kWednesday + days{1}) + 30s;
  clock.catchUp();
  EXPECT_FALSE(cells[16]->state().today);
  EXPECT_TRUE(cells[17]->state().today);
  // Wednesday's review is now past, so the next session is Physics at 19:00. Almost 19 hours ahead
  // is too far for a countdown, so the line gives the time.
  EXPECT_EQ(rail.nextSessionText(), QStringLiteral("Physics\nToday • 7:00 PM"));

  f.screen->switchView(CalendarView::week);
  f.harness.now = LocalDateTime(kWednesday + days{1}) + 14h;
  clock.catchUp();
  // A column that is not today has no marker at all, rather than one at its edge.
  EXPECT_EQ(f.gridColumn(kWednesday)->nowMarkerMinute(), std::nullopt);
  EXPECT_EQ(f.gridColumn(kWednesday + days{1})->nowMarkerMinute(), 840);
  // From 14:00 to 19:00 is 1140 - 840 = 300 minutes, close enough for a countdown again.
  EXPECT_EQ(rail.nextSessionText(), QStringLiteral("Physics\nStarts in 5h 0m"));
}

TEST(CalendarScreen, TapOrEnterOpensTheSessionSheetWhoseMoveAsksADayAndATime) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.planned);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->accessibleName(), QStringLiteral("Calculus II, 6:00 PM – 6:50 PM, review"));
  QTest::mouseClick(block, Qt::LeftButton);
  auto* sheet = f.window->findChild<ui::BottomSheet*>();
  ASSERT_TRUE(sheet && sheet->isVisible());
  EXPECT_TRUE(sheet->findChild<QLabel*>(QStringLiteral("sessionMoveHint")));
  const QString line = sheet->findChild<ui::SessionCard*>()->detailLine();
  // Only the two ends of the line are checked; what stands between them is left open.
  EXPECT_TRUE(line.startsWith(QStringLiteral("MAR 11 •")) &&
              line.endsWith(QStringLiteral(" • 6:00 PM – 6:50 PM • REVIEW")))
      << line.toStdString();

  // The answers must be queued before the click, because the move asks its questions while the
  // click is handled. They are used in order: first the day, then the start minute, 8 * 60 + 30 =
  // 510.
  ui::queueDialogAnswer(QVariant(QDate(2026, 3, 13)));
  // The type is spelled out because the plain expression is an int, and the variant would then
  // hold an int instead of a 64-bit value.
  ui::queueDialogAnswer(QVariant::fromValue<std::int64_t>(8 * 60 + 30));
  QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("moveSessionButton")), Qt::LeftButton);
  EXPECT_EQ(f.session(f.planned).date, local_days{2026y / 3 / 13});
  EXPECT_EQ(f.session(f.planned).startMinute, 510);
  EXPECT_EQ(f.message(), QStringLiteral("Session moved to Fri, Mar 13 · 8:30 AM"));
  // Answers left over here would otherwise be taken by a dialog of a later test.
  ui::clearDialogAnswers();

  screens::EntryBlock* done = f.gridBlock(f.done);
  done->setFocus();
  QTest::keyClick(done, Qt::Key_Return);
  // The first sheet may still be a child of the window, so the newest, last in the list, is the
  // one Enter has opened.
  auto sheets = f.window->findChildren<ui::BottomSheet*>();
  ASSERT_FALSE(sheets.isEmpty());
  ui::BottomSheet* doneSheet = sheets.back();
  EXPECT_TRUE(doneSheet->isVisible());
  // The sheet of a done session offers no move.
  EXPECT_FALSE(doneSheet->findChild<QPushButton*>(QStringLiteral("moveSessionButton")));
}

TEST(CalendarScreen, KeyboardMovesAFocusedPlannedSession) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.planned);
  block->setFocus();
  QTest::keyClick(block, Qt::Key_Down, Qt::AltModifier);
  // Alt and Down shift by a quarter hour: 1080 + 15 = 1095, 18:15.
  EXPECT_EQ(f.session(f.planned).startMinute, 1095);
  EXPECT_EQ(f.message(), QStringLiteral("Session moved to Wed, Mar 11 · 6:15 PM"));
  // The move may replace the block, so the focus has to land on the one that now shows this
  // session. The keys below go to the focused widget and not to the old pointer, which makes
  // repeated moves possible.
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget()->property("sessionId").toLongLong(), f.planned);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(f.session(f.planned).date, kWednesday + days{1});
  // Left and right change the day alone; the start minute goes along unchanged.
  EXPECT_EQ(f.session(f.planned).startMinute, 1095);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);

  // A done session stays where it is.
  screens::EntryBlock* done = f.gridBlock(f.done);
  done->setFocus();
  QTest::keyClick(done, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(f.session(f.done).startMinute, 900);
}

}  // namespace
}  // namespace orvane::testing
