// The calendar over the large term (40 courses, 20,000 sessions; about 55 a day in the weeks shown):
// a refresh of the week view and of the month view, one drop end to end (the move stored, then the
// visible view refreshed) and one resize end to end, each beside the change alone on a state that no
// screen listens to, and one step of a resize drag (the ghost and its end time repainted).

#include <QApplication>

#include <benchmark/benchmark.h>

#include "app/qt_behaviour.h"
#include "ratio_reporter.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/time_grid.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/window_services.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

LocalDateTime noonOf(const StoredTerm& term) {
  return LocalDateTime{term.term().today} + 12h;
}

// The messages of a drop ("Session moved to …") go nowhere: there is no window around the screen.
struct NoWindow : ui::WindowServices {
  void showMessage(const QString&) override {}
  void showChangeMessage(const QString&, std::function<void()>) override {}
  void pushPage(QWidget*) override {}
  bool closePage(QWidget*) override { return false; }
};

// A state with the term and a plan from today on, and the calendar showing it in a wide window.
struct ShownCalendar {
  ShownCalendar()
      : state(storedTerm().database(), preferences, nullptr, [] { return noonOf(storedTerm()); }) {
    state.load();
    if (state.upcomingPlanned().empty()) state.generatePlan();
    scope = std::make_unique<AppScope>(state);
    scope->services().setWindowServices(&window);
    screen = std::make_unique<screens::CalendarScreen>(*scope);
    screen->resize(1040, 760);
    screen->show();
    QApplication::processEvents();
  }

  MemoryPreferenceStore preferences;
  AppState state;
  NoWindow window;
  std::unique_ptr<AppScope> scope;
  std::unique_ptr<screens::CalendarScreen> screen;
};

// Made on first use; gone before the application object is.
std::unique_ptr<ShownCalendar> shownCalendar;

ShownCalendar& shown() {
  if (!shownCalendar) shownCalendar = std::make_unique<ShownCalendar>();
  return *shownCalendar;
}

std::int64_t sessionsInView(const AppState& state, CalendarDay first, int days) {
  std::int64_t count = 0;
  for (int i = 0; i < days; ++i)
    count += static_cast<std::int64_t>(state.sessionsOn(LocalDateTime(first + std::chrono::days{i})).size());
  return count;
}

void BM_CalendarWeekRefresh(benchmark::State& state) {
  ShownCalendar& calendar = shown();
  for (auto _ : state) calendar.screen->switchView(screens::CalendarView::week);
  state.counters["sessions"] =
      static_cast<double>(sessionsInView(calendar.state, calendar.screen->anchors().anchor, 7));
}

void BM_CalendarMonthRefresh(benchmark::State& state) {
  ShownCalendar& calendar = shown();
  for (auto _ : state) calendar.screen->switchView(screens::CalendarView::month);
  state.counters["sessions"] = static_cast<double>(
      sessionsInView(calendar.state, screens::monthGridDays(calendar.screen->anchors().month).front(), 42));
  calendar.screen->switchView(screens::CalendarView::week);
}

// Moves the first planned session back and forth by a quarter hour; `move` gets the session as it
// stands and its new start.
template <typename Move>
void moveBackAndForth(benchmark::State& state, AppState& app, Move move) {
  StudySession session = app.upcomingPlanned().front();
  const std::int64_t first = session.startMinute;
  for (auto _ : state) {
    const std::int64_t next = session.startMinute == first ? first + 15 : first;
    move(session, next);
    session = session.withStartMinute(next);
  }
}

void BM_CalendarDrop(benchmark::State& state) {
  ShownCalendar& calendar = shown();
  calendar.screen->switchView(screens::CalendarView::week);
  moveBackAndForth(state, calendar.state, [&](const StudySession& s, std::int64_t minute) {
    calendar.screen->dropSession(s, s.date, minute);
  });
}

void BM_MoveSessionAlone(benchmark::State& state) {
  MemoryPreferenceStore preferences;
  AppState app(storedTerm().database(), preferences, nullptr, [] { return noonOf(storedTerm()); });
  app.load();
  moveBackAndForth(state, app, [&](const StudySession& s, std::int64_t minute) {
    app.moveSession(s.id, LocalDateTime(s.date), minute);
  });
}

// Makes the first planned session a quarter hour longer and back; `resize` gets the session as it
// stands and its new length.
template <typename Resize>
void resizeBackAndForth(benchmark::State& state, AppState& app, Resize resize) {
  StudySession session = app.upcomingPlanned().front();
  const std::int64_t first = session.durationMinutes;
  for (auto _ : state) {
    const std::int64_t next = session.durationMinutes == first ? first + 15 : first;
    resize(session, next);
    session = session.withDurationMinutes(next);
  }
}

void BM_CalendarResize(benchmark::State& state) {
  ShownCalendar& calendar = shown();
  calendar.screen->switchView(screens::CalendarView::week);
  resizeBackAndForth(state, calendar.state, [&](const StudySession& s, std::int64_t minutes) {
    calendar.screen->resizeSession(s, minutes);
  });
}

void BM_ResizeSessionAlone(benchmark::State& state) {
  MemoryPreferenceStore preferences;
  AppState app(storedTerm().database(), preferences, nullptr, [] { return noonOf(storedTerm()); });
  app.load();
  resizeBackAndForth(state, app,
                     [&](const StudySession& s, std::int64_t minutes) { app.resizeSession(s.id, minutes); });
}

// One frame of a resize drag: the ghost a quarter hour longer or back, painted.
void BM_CalendarResizeDragStep(benchmark::State& state) {
  ShownCalendar& calendar = shown();
  calendar.screen->switchView(screens::CalendarView::week);
  const StudySession session = calendar.state.upcomingPlanned().front();
  screens::DayColumn* column = nullptr;
  for (screens::DayColumn* candidate : calendar.screen->timeGrid()->columns())
    if (candidate->day() == session.date) column = candidate;
  if (!column) {
    state.SkipWithError("the session's day is not in view");
    return;
  }
  std::int64_t minutes = session.durationMinutes;
  for (auto _ : state) {
    minutes = minutes == session.durationMinutes ? minutes + 15 : session.durationMinutes;
    column->showResize(session, minutes);
    column->repaint();
  }
  column->clearResize();
}

BENCHMARK(BM_CalendarWeekRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarMonthRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarDrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveSessionAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarResize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeSessionAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarResizeDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::installQtBehaviour();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvane::bench::RatioReporter reporter(
      {{"BM_CalendarDrop", "BM_MoveSessionAlone", "drop with the week view refreshed / moveSession alone"},
       {"BM_CalendarResize", "BM_ResizeSessionAlone",
        "resize with the week view refreshed / resizeSession alone"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  orvane::bench::shownCalendar.reset();
  benchmark::Shutdown();
  return 0;
}
