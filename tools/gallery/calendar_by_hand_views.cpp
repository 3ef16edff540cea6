// Sessions placed by hand in the calendar: the dialog that adds one (and its error), the ghost of a
// resize with its end time, the sheet of a session added by hand, and the message that names overlaps.

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "screens/calendar/add_session_dialog.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/month_view.h"
#include "screens/calendar/placement_message.h"
#include "screens/calendar/session_sheet.h"
#include "screens/calendar/time_grid.h"
#include "screens/shell/home_shell.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/format_minute.h"
#include "ui/message_bar.h"
#include "ui/picker_field.h"

namespace orvane::gallery {

namespace {

// Goes through the columns in order and passes over blocks that are hidden or whose entry is not a
// session. The session is returned as a copy, but the column is a bare pointer still owned by the
// grid, so it is good only as long as the grid keeps that column. Empty when no planned session is
// visible.
std::optional<std::pair<screens::DayColumn*, StudySession>> firstPlanned(screens::TimeGrid& grid) {
  for (screens::DayColumn* column : grid.columns())
    for (screens::EntryBlock* block : column->blocks())
      if (block->isVisible() && block->entry()->session() &&
          block->entry()->session()->status == SessionStatus::planned)
        return std::pair(column, *block->entry()->session());
  return std::nullopt;
}

// The dialog is shown without a loop of its own, so the code can go on to fill it in and press its
// button. The second picture needs it still open after the click: a start at 23:30, minute 1410,
// leaves 30 minutes before midnight and brings up the error.
void renderDialog(const GalleryShot& shot, CalendarDay day) {
  screens::AddSessionDialog dialog(shot.scope, day, 17 * 60, {}, &shot.window);
  dialog.show();
  shot.save(dialog, shot.fileName(QStringLiteral("calendar-add-session")));
  dialog.findChild<ui::TimeField*>(QStringLiteral("addSessionStart"))->setMinute(23 * 60 + 30);
  dialog.findChild<QPushButton*>(QStringLiteral("addSessionSave"))->click();
  shot.save(dialog, shot.fileName(QStringLiteral("calendar-add-session-error")));
}

// Draws the ghost half an hour longer than the session, 80 minutes for one of 50, without changing
// the session itself. Clearing it afterwards keeps it out of the pictures that follow.
void renderResize(const GalleryShot& shot, screens::DayColumn& column, const StudySession& session) {
  column.showResize(session, session.durationMinutes + 30);
  shot.save(shot.window, shot.fileName(QStringLiteral("calendar-resize")));
  column.clearResize();
}

void renderAddedSheetAndNotice(const GalleryShot& shot, screens::CalendarScreen& calendar,
                               const StudySession& session) {
  // A marked copy; the session passed in stays as it was.
  const StudySession added = session.withPlacedByHand(true).withAddedByHand(true);
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    ui::BottomSheet* sheet = screens::showSessionSheet(
        shot.scope, &calendar, added, [](auto&&...) {}, [](auto&&...) {});
    GalleryShot::settle();
    shot.save(shot.window, shot.fileName(QStringLiteral("calendar-added-session-sheet"), size.name));
    // The sheet has to be gone before the message is pictured, so the events of its closing are
    // run here.
    sheet->dismiss();
    QApplication::processEvents();
    // Over whatever the day holds at its start, as a drop there would be.
    const std::vector<ClassMeeting> meetings = shot.scope.state().meetingsOn(LocalDateTime(session.date));
    // Moving the copy to the start of the day's first class gives the notice an overlap to name.
    // On a day without classes it keeps its own time.
    const StudySession over = meetings.empty() ? added : added.withStartMinute(meetings.front().startMinute);
    const QString moved =
        shot.scope.i18n("Session moved to %1 · %2")
            .arg(QString::fromStdString(shot.scope.formatting().date(LocalDateTime(over.date), "MMMEd")),
                 ui::formatMinute(shot.scope, over.startMinute));
    shot.scope.services().showMessage(screens::withPlacementNotice(shot.scope, moved, over));
    shot.save(shot.window, shot.fileName(QStringLiteral("calendar-overlap-message"), size.name));
    // The bar shows one message at a time, so one left open would hold back the message of the
    // next size.
    shot.window.messageBar()->closeCurrent();
  }
  shot.resize(kWindowSizes[0]);
}

// The end of the month view's day list, where "Add session" adds to the selected day.
void renderMonthListEnd(const GalleryShot& shot, screens::CalendarScreen& calendar) {
  calendar.switchView(screens::CalendarView::month);
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    GalleryShot::settle();
    // The scroll range depends on the window's size, so the end of the list is looked up after
    // each resize has settled.
    QScrollBar* bar = calendar.monthView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    shot.save(shot.window, shot.fileName(QStringLiteral("calendar-month-day-list-end"), size.name));
  }
  shot.resize(kWindowSizes[0]);
  calendar.switchView(screens::CalendarView::week);
}

}  // namespace

// Expects the calendar screen to exist once its destination is selected. The week view comes first
// because the session is looked up in the time grid. Without a planned session the resize, the
// sheet and the overlap message are left out, while the dialog and the month list are still
// pictured.
void renderCalendarByHandViews(const GalleryShot& shot) {
  shot.window.shell()->select(ui::Destination::calendar);
  auto* calendar = shot.window.findChild<screens::CalendarScreen*>();
  shot.resize(kWindowSizes[0]);
  calendar->switchView(screens::CalendarView::week);
  GalleryShot::settle();
  const auto planned = firstPlanned(*calendar->timeGrid());
  renderDialog(shot, shot.scope.state().today());
  if (planned) {
    // Uses the column before the later steps resize the window and change views; those work from
    // the copied session.
    renderResize(shot, *planned->first, planned->second);
    renderAddedSheetAndNotice(shot, *calendar, planned->second);
  }
  renderMonthListEnd(shot, *calendar);
  shot.window.shell()->select(ui::Destination::dashboard);
}

}  // namespace orvane::gallery
