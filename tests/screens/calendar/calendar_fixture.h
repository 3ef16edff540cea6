#pragma once
// The main window on the calendar page, on Wednesday 11 March 2026 at 16:00, with two courses that
// have classes and sessions this week.

#include <QTest>

#include "screens/calendar/calendar_screen.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/time_grid.h"
#include "support/records.h"
#include "ui/message_bar.h"
#include "ui/window_fixture.h"

namespace orvane::testing {

inline constexpr CalendarDay kWednesday = std::chrono::local_days{std::chrono::year{2026} / 3 / 11};

struct CalendarFixture : WindowFixture {
  explicit CalendarFixture(int width = 1280, int height = 800) : WindowFixture(width, height) {
    Course c = makeCourse("Calculus II");
    c.startDate = std::chrono::local_days{std::chrono::year{2026} / 1 / 5};
    c.endDate = std::chrono::local_days{std::chrono::year{2026} / 6 / 30};
    c.colorIndex = 4;
    calculus = state().addCourse(c).id;
    c.name = "Physics";
    c.colorIndex = 1;
    physics = state().addCourse(c).id;
    state().addClassMeeting(makeMeeting(physics, 3, 600));  // Wednesdays 10:00–11:30
    StudySession review = makeSession(calculus, kWednesday, 1080);
    review.type = SessionType::review;
    const auto stored =
        harness.db->insertSessions({review, makeSession(calculus, kWednesday, 900, SessionStatus::done),
                                    makeSession(physics, kWednesday + std::chrono::days{1}, 1140)});
    planned = stored[0].id;
    done = stored[1].id;
    state().load();
    shell().select(ui::Destination::calendar);
    screen = window->findChild<screens::CalendarScreen*>();
    QApplication::processEvents();
  }

  StudySession session(std::int64_t id) {
    for (const StudySession& s : *state().sessions())
      if (s.id == id) return s;
    throw std::runtime_error("no such session");
  }

  // The block of a session in the time grid, or nothing.
  screens::EntryBlock* gridBlock(std::int64_t sessionId) {
    for (screens::DayColumn* column : screen->timeGrid()->columns())
      for (screens::EntryBlock* block : column->blocks())
        if (block->isVisible() && block->entry()->session() && block->entry()->session()->id == sessionId)
          return block;
    return nullptr;
  }

  screens::DayColumn* gridColumn(CalendarDay day) {
    for (screens::DayColumn* column : screen->timeGrid()->columns())
      if (column->day() == day) return column;
    return nullptr;
  }

  std::int64_t calculus = 0;
  std::int64_t physics = 0;
  std::int64_t planned = 0;  // Calculus II review, Wednesday 18:00–18:50
  std::int64_t done = 0;     // Calculus II, Wednesday 15:00, done
  screens::CalendarScreen* screen = nullptr;
};

// Mouse events sent to the native window, as the desktop sends them: a press grabs the mouse as it
// really does and a drag is delivered to the widget it started on.
inline void releaseOver(QWidget& over, QPoint at) {
  QWidget* window = over.window();
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, over.mapTo(window, at));
}

// A real drag: press on `source` at `grab`, travel past the drag distance, then move so that the
// grabbed point lands at `to` in `over`'s coordinates. Releases there when `release` is set.
inline void dragTo(QWidget& source, QPoint grab, QWidget& over, QPoint to, bool release = true) {
  QWindow* window = source.window()->windowHandle();
  const QPoint start = source.mapTo(source.window(), grab);
  QTest::mousePress(window, Qt::LeftButton, {}, start);
  QTest::mouseMove(window, start + QPoint(12, 12));
  QTest::mouseMove(window, over.mapTo(source.window(), to));
  if (release) releaseOver(over, to);
}

}  // namespace orvane::testing
