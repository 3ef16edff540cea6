// The calendar's views, a drag in progress with its ghost, and the session sheet.

#include <QApplication>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/session_drag.h"
#include "screens/calendar/session_sheet.h"
#include "screens/calendar/time_grid.h"
#include "screens/shell/home_shell.h"
#include "ui/app_scope.h"
#include "ui/bottom_sheet.h"

namespace orvane::gallery {

namespace {

using screens::CalendarView;

// The text becomes part of the picture's file name, as in "calendar-three-day".
const std::pair<CalendarView, const char*> kCalendarViews[] = {
    {CalendarView::threeDay, "three-day"}, {CalendarView::week, "week"}, {CalendarView::month, "month"}};

// Takes the first match from the first column onwards and skips blocks without an entry or whose
// entry is not a session. Returns null when no session has the status, which callers take as a
// reason to draw nothing. The block still belongs to its column.
screens::EntryBlock* firstBlockOf(screens::TimeGrid& grid, SessionStatus status) {
  for (screens::DayColumn* column : grid.columns())
    for (screens::EntryBlock* block : column->blocks())
      if (block->entry() && block->entry()->session() && block->entry()->session()->status == status)
        return block;
  return nullptr;
}

screens::EntryBlock* firstPlannedBlock(screens::TimeGrid& grid) {
  return firstBlockOf(grid, SessionStatus::planned);
}

// Picks up the first planned block of the week grid and holds it over the next day, an hour earlier.
void renderDrag(const GalleryShot& shot, screens::CalendarScreen& calendar) {
  screens::EntryBlock* block = firstPlannedBlock(*calendar.timeGrid());
  if (!block) return;
  // Halfway across the block and 10 pixels below its top, in the block's own coordinates; the same
  // point is turned into a screen position below.
  const QPoint grab(block->width() / 2, 10);
  calendar.drag().begin(*block, *block->entry()->session(), grab);
  const QPoint start = block->mapToGlobal(grab);
  // The height of one hour in whole pixels: at 0.8 pixels a minute it would be 48. Subtracting it
  // moves the pointer up, to an earlier time, while the parent's width carries it one column to
  // the right.
  const int hour = static_cast<int>(calendar.timeGrid()->columns().front()->scale().pixelsPerMinute * 60);
  calendar.drag().moveTo(start + QPoint(block->parentWidget()->width(), -hour));
  shot.save(shot.window, QStringLiteral("calendar-drag-%1-%2.png").arg(shot.language, shot.mode));
  // Ends the drag without a drop, after the picture has caught the ghost.
  calendar.drag().cancel();
}

// The sheet of a planned session (placed by hand in the demo data) and of a done one.
void renderSessionSheet(const GalleryShot& shot, screens::CalendarScreen& calendar, SessionStatus status,
                        const QString& name) {
  screens::EntryBlock* block = firstBlockOf(*calendar.timeGrid(), status);
  if (!block) return;
  // The callback accepts any arguments and does nothing, since the sheet is opened just to be
  // pictured.
  ui::BottomSheet* sheet =
      screens::showSessionSheet(shot.scope, &calendar, *block->entry()->session(), [](auto&&...) {});
  GalleryShot::settle();
  shot.save(shot.window, QStringLiteral("%1-%2-%3.png").arg(name, shot.language, shot.mode));
  sheet->dismiss();
  // Runs the events of the dismissal, so that the next sheet or picture starts without this one.
  QApplication::processEvents();
}

}  // namespace

// Pictures each view at each window size, then returns to the first size for the single pictures.
// The loop ends on the month view, so the week view has to be chosen again before stepping to the
// exam.
void renderCalendarViews(const GalleryShot& shot) {
  shot.window.shell()->select(ui::Destination::calendar);
  auto* calendar = shot.window.findChild<screens::CalendarScreen*>();
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    for (const auto& [view, name] : kCalendarViews) {
      calendar->switchView(view);
      GalleryShot::settle();
      shot.save(shot.window,
                shot.fileName(QStringLiteral("calendar-%1").arg(QLatin1String(name)), size.name));
    }
  }
  shot.resize(kWindowSizes[0]);
  // The next week holds the midterm: its banner over Friday.
  calendar->switchView(CalendarView::week);
  calendar->step(1);
  GalleryShot::settle();
  shot.save(shot.window, shot.fileName(QStringLiteral("calendar-week-exam"), kWindowSizes[0].name));
  // The drag and both sheets take their blocks from the time grid as it stands after this switch;
  // a status with no block there gives no picture.
  calendar->switchView(CalendarView::week);
  QApplication::processEvents();
  renderDrag(shot, *calendar);
  renderSessionSheet(shot, *calendar, SessionStatus::planned, QStringLiteral("calendar-session-sheet"));
  renderSessionSheet(shot, *calendar, SessionStatus::done, QStringLiteral("calendar-done-session-sheet"));
  shot.window.shell()->select(ui::Destination::dashboard);
}

}  // namespace orvane::gallery
