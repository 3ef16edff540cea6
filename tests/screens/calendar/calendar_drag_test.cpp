/*
 * Drives the calendar's drag and drop with mouse events sent to the native window, from the press
 * on a block to the drop on a day column, pill or month cell. Where a test looks at the state in
 * mid-drag, it holds the button with `release` set to false and lets go later with releaseOver.
 * The outcome is read from the stored session, the message bar and the selected day.
 */
#include "calendar_fixture.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "screens/calendar/day_button.h"
#include "screens/calendar/day_strip_view.h"
#include "screens/calendar/month_view.h"
#include "screens/calendar/session_drag.h"
#include "support/sql_file.h"
#include "ui/cards/session_card.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;
using screens::CalendarView;

// The point inside a block where the mouse takes hold. pointFor adds it again, so that a test can
// speak of the block's top edge and not of the pointer.
const QPoint kGrab(6, 6);

// Where the grabbed point must go for the block's top edge to lie at `minute` in `column`.
QPoint pointFor(screens::DayColumn& column, double minute) {
  return QPoint(10, static_cast<int>(std::lround(column.scale().yOf(minute)))) + kGrab;
}

TEST(CalendarDrag, DropOnADayColumnPicksTheQuarterHourUnderTheBlocksTopEdge) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.planned);
  screens::DayColumn* thursday = f.gridColumn(kWednesday + days{1});
  ASSERT_TRUE(block && thursday);

  // Minute 604 is 4 past 600 and 11 short of 615, so both the preview and the drop must settle on
  // 600, which is 10:00.
  dragTo(*block, kGrab, *thursday, pointFor(*thursday, 604), false);
  EXPECT_TRUE(f.screen->drag().isActive());
  EXPECT_EQ(thursday->previewMinute(), 600);  // the ghost
  ASSERT_TRUE(f.screen->drag().copy());
  // The copy that follows the pointer keeps the size of the block it was taken from.
  EXPECT_EQ(f.screen->drag().copy()->size(), block->size());
  releaseOver(*thursday, pointFor(*thursday, 604));

  EXPECT_FALSE(f.screen->drag().isActive());
  EXPECT_FALSE(thursday->previewMinute());
  EXPECT_EQ(f.session(f.planned).date, kWednesday + days{1});
  EXPECT_EQ(f.session(f.planned).startMinute, 600);
  EXPECT_EQ(f.message(), QStringLiteral("Session moved to Thu, Mar 12 · 10:00 AM"));
  EXPECT_EQ(f.screen->anchors().selectedDay, kWednesday + days{1});
}

TEST(CalendarDrag, ADropBackOnItsOwnPlaceChangesNothing) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.planned);
  screens::DayColumn* wednesday = f.gridColumn(kWednesday);
  // Minute 1082 snaps to 1080, the start the session already has on this day, so there is no move
  // to report.
  dragTo(*block, kGrab, *wednesday, pointFor(*wednesday, 1082));
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);
  EXPECT_TRUE(f.message().isEmpty());
}

TEST(CalendarDrag, DoneSessionsCannotBePickedUp) {
  CalendarFixture f;
  screens::EntryBlock* block = f.gridBlock(f.done);
  screens::DayColumn* thursday = f.gridColumn(kWednesday + days{1});
  dragTo(*block, kGrab, *thursday, pointFor(*thursday, 600), false);
  EXPECT_FALSE(f.screen->drag().isActive());
  EXPECT_FALSE(thursday->previewMinute());
  // Pairs the press that dragTo sent, and shows that letting go over another day moves nothing
  // either.
  releaseOver(*thursday, pointFor(*thursday, 600));
  EXPECT_EQ(f.session(f.done).date, kWednesday);
  EXPECT_TRUE(f.message().isEmpty());
}

TEST(CalendarDrag, AFailedMoveLeavesTheSessionWhereItWas) {
  CalendarFixture f;
  // The sessions are already loaded, so the blocks are still there to drag, and only the write at
  // the drop fails.
  runScript(f.harness.dir.path() / "quessa.db", "DROP TABLE sessions");
  screens::EntryBlock* block = f.gridBlock(f.planned);
  screens::DayColumn* thursday = f.gridColumn(kWednesday + days{1});
  dragTo(*block, kGrab, *thursday, pointFor(*thursday, 600));
  EXPECT_EQ(f.session(f.planned).date, kWednesday);
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);
  EXPECT_TRUE(f.message().startsWith(QStringLiteral("Could not save: "))) << f.message().toStdString();
  // The block is looked up afresh, since the pointer from before the drop may no longer be the one
  // on show.
  EXPECT_EQ(f.gridBlock(f.planned)->parentWidget(), f.gridColumn(kWednesday));
}

TEST(CalendarDrag, DropOnADayPillKeepsTheTimeAndSelectsTheDay) {
  // In a window this narrow the week is shown as a strip of day pills above a single day's
  // timeline.
  CalendarFixture f(420, 860);
  ASSERT_EQ(f.screen->view(), CalendarView::week);
  screens::DayColumn* timeline = f.screen->dayStripView()->timeline();
  screens::EntryBlock* card = nullptr;
  // The timeline also holds class meetings, for which session() is empty, so that is tested before
  // the id is read.
  for (screens::EntryBlock* block : timeline->blocks())
    if (block->entry()->session() && block->entry()->session()->id == f.planned) card = block;
  ASSERT_TRUE(card);
  // The mouse events go to a position in the window, so the card has to be scrolled into view
  // before it can be pressed.
  f.screen->dayStripView()->timelineArea()->ensureWidgetVisible(card);
  // The pills run from Monday: 9 March plus five days is Saturday the 14th.
  screens::DayButton* saturday = f.screen->dayStripView()->pills()[5];
  dragTo(*card, kGrab, *saturday, saturday->rect().center(), false);
  EXPECT_TRUE(saturday->isHovered());
  releaseOver(*saturday, saturday->rect().center());
  EXPECT_FALSE(saturday->isHovered());
  EXPECT_EQ(f.session(f.planned).date, local_days{2026y / 3 / 14});
  // A pill says nothing about the time of day, so the start stays at 18:00.
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);
  EXPECT_EQ(f.screen->anchors().selectedDay, local_days{2026y / 3 / 14});
  EXPECT_EQ(f.screen->dayStripView()->timeline()->day(), local_days{2026y / 3 / 14});
}

TEST(CalendarDrag, TheTimelineScrollsWhileTheBlockLiesPastItsEdge) {
  CalendarFixture f(420, 860);
  QScrollArea* area = f.screen->dayStripView()->timelineArea();
  screens::EntryBlock* card = nullptr;
  for (screens::EntryBlock* block : f.screen->dayStripView()->timeline()->blocks())
    if (block->entry()->session() && block->entry()->session()->id == f.planned) card = block;
  ASSERT_TRUE(card);
  area->ensureWidgetVisible(card);
  const int before = area->verticalScrollBar()->value();
  // Without room left to scroll, the wait below could not succeed.
  ASSERT_LT(before, area->verticalScrollBar()->maximum());
  // Held with its top edge just above the bottom of the view, the block reaches past it.
  QWidget* viewport = area->viewport();
  // With the grab offset added, the pointer is 14 pixels above the bottom edge and still inside
  // the view. The scrolling must therefore come from the block's extent and not from the pointer
  // leaving.
  const QPoint rest(120, viewport->height() - 20);
  dragTo(*card, kGrab, *viewport, rest + kGrab, false);
  // The scrolling goes on while the mouse is held still, so the test polls for it with no further
  // move events.
  EXPECT_TRUE(testing::waitUntil([&] { return area->verticalScrollBar()->value() > before; }));
  releaseOver(*viewport, rest + kGrab);
  EXPECT_GT(f.session(f.planned).startMinute, 1080);
}

TEST(CalendarDrag, ACardOfTheMonthListDropsOnAMonthCell) {
  CalendarFixture f;
  f.screen->switchView(CalendarView::month);
  ui::SessionCard* card = nullptr;
  for (ui::SessionCard* c : f.screen->monthView()->dayList()->findChildren<ui::SessionCard*>())
    if (c->session().id == f.planned) card = c;
  ASSERT_TRUE(card);
  f.screen->monthView()->ensureWidgetVisible(card);
  // Lets the scrolling take effect before the visible regions are measured.
  QApplication::processEvents();
  // The lowest cell still wholly in view above the list.
  screens::DayButton* target = nullptr;
  // There is no break, so the last match wins. A cell that is partly scrolled away has a visible
  // region smaller than its rectangle and is passed over.
  for (screens::DayButton* cell : f.screen->monthView()->cells())
    if (cell->visibleRegion().boundingRect() == cell->rect()) target = cell;
  ASSERT_TRUE(target);
  const CalendarDay day = target->state().day;
  // A drop on the session's own day would change nothing and prove nothing.
  ASSERT_NE(day, kWednesday);

  dragTo(*card, QPoint(40, 10), *target, target->rect().center(), false);
  EXPECT_TRUE(target->isHovered());
  releaseOver(*target, target->rect().center());
  EXPECT_EQ(f.session(f.planned).date, day);
  EXPECT_EQ(f.session(f.planned).startMinute, 1080);
  EXPECT_EQ(f.screen->anchors().selectedDay, day);
}

}  // namespace
}  // namespace orvane::testing
