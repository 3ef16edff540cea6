// The dashboard following the state over the large stored term (40 courses, 400 topics, 120 exams,
// 20,000 sessions, a generated plan on top): a session skipped with the dashboard shown, refreshed and
// laid out again (and once more painted), beside the same state change with nobody listening; the
// same with the Progress page shown. And one
// minute tick of the app's clock in the main window, on the dashboard and on the calendar, beside
// reading what the dashboard shows at a moment.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "app/app_root.h"
#include "app/qt_behaviour.h"
#include "platform/system_color_scheme.h"
#include "ratio_reporter.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/dashboard_screen.h"
#include "screens/progress/progress_screen.h"
#include "screens/shell/home_shell.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"
#include "ui/app_scope.h"
#include "ui/embedded_assets.h"
#include "ui/look_style.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

// Each iteration skips one more planned session, so the runs are bounded by the plan's size.
constexpr int kIterations = 300;

// The stored term loaded, with a fresh plan from this morning on: the sessions each run skips.
struct PlannedTerm {
  PlannedTerm() : state(storedTerm().database(), preferences, nullptr, [this] { return now; }) {
    state.load();
    state.setAvailability(storedTerm().term().availability);
    state.setSettings(storedTerm().term().settings);
    state.generatePlan();
    for (const StudySession& s : *state.sessions())
      if (s.status == SessionStatus::planned) planned.push_back(s.id);
  }
  static LocalDateTime morning() { return LocalDateTime{storedTerm().term().today} + 10h; }

  // The next planned session skipped; false when the plan is used up.
  bool skipNext() {
    if (next == planned.size()) return false;
    state.markSkipped(planned[next++]);
    return true;
  }

  MemoryPreferenceStore preferences;
  LocalDateTime now = morning();
  AppState state;
  std::vector<std::int64_t> planned;
  std::size_t next = 0;
};

void BM_StateChangeAlone(benchmark::State& run) {
  PlannedTerm term;
  for (auto _ : run)
    if (!term.skipNext()) run.SkipWithError("the plan is used up");
}

// A state change with `Page` shown in the look the window gives it: the page reads the state again
// and is laid out and, with `paint`, drawn, as the next frame does.
template <typename Page>
void changeWithPage(benchmark::State& run, bool paint) {
  PlannedTerm term;
  AppScope scope(term.state);
  scope.setTheme(ui::buildAppTheme(ui::Brightness::light, AppThemeFlavor::emerald));
  ui::applyLook(scope.theme());
  Page page(scope);
  page.resize(1040, 800);
  page.show();
  QApplication::processEvents();
  for (auto _ : run) {
    if (!term.skipNext()) run.SkipWithError("the plan is used up");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (paint) benchmark::DoNotOptimize(page.grab());
  }
}

void BM_ChangeWithDashboard(benchmark::State& run) {
  changeWithPage<screens::dashboard::DashboardScreen>(run, false);
}

void BM_ChangeWithDashboardPainted(benchmark::State& run) {
  changeWithPage<screens::dashboard::DashboardScreen>(run, true);
}

// The Progress page reads its outlooks and four pictures again.
void BM_ChangeWithProgressPage(benchmark::State& run) {
  changeWithPage<screens::progress::ProgressScreen>(run, false);
}

void BM_ChangeWithProgressPagePainted(benchmark::State& run) {
  changeWithPage<screens::progress::ProgressScreen>(run, true);
}

void BM_MomentAlone(benchmark::State& run) {
  PlannedTerm term;
  for (auto _ : run) {
    term.now += 1min;
    benchmark::DoNotOptimize(screens::dashboard::momentOf(term.state));
  }
}

// One new minute with the main window on `page`: the page shown follows it, the others mark
// themselves stale.
void minuteTickInWindow(benchmark::State& run, ui::Destination page) {
  PlannedTerm term;
  AppScope scope(term.state);
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  AppRoot window(scope, systemScheme);
  window.resize(1280, 800);
  window.show();
  window.shell()->select(page);
  QApplication::processEvents();
  for (auto _ : run) {
    term.now += 1min;
    scope.minuteClock().catchUp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
}

void BM_MinuteTickOnDashboard(benchmark::State& run) {
  minuteTickInWindow(run, ui::Destination::dashboard);
}

void BM_MinuteTickOnCalendar(benchmark::State& run) {
  minuteTickInWindow(run, ui::Destination::calendar);
}

BENCHMARK(BM_StateChangeAlone)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_ChangeWithDashboard)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_ChangeWithDashboardPainted)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_ChangeWithProgressPage)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_ChangeWithProgressPagePainted)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
// Ticks from 10:00 on, past the sessions of the morning and the afternoon.
BENCHMARK(BM_MomentAlone)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_MinuteTickOnDashboard)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_MinuteTickOnCalendar)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::installQtBehaviour();
  orvane::ui::loadEmbeddedFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvane::bench::RatioReporter reporter(
      {{"BM_ChangeWithDashboard", "BM_StateChangeAlone", "change + dashboard refresh / change alone"},
       {"BM_ChangeWithDashboardPainted", "BM_StateChangeAlone", "change + refresh + paint / change alone"},
       {"BM_ChangeWithProgressPage", "BM_StateChangeAlone", "change + progress page refresh / change alone"},
       {"BM_ChangeWithProgressPagePainted", "BM_StateChangeAlone",
        "change + progress page refresh + paint / change alone"},
       {"BM_MinuteTickOnDashboard", "BM_MomentAlone", "minute tick on the dashboard / moment read alone"},
       {"BM_MinuteTickOnCalendar", "BM_MomentAlone", "minute tick on the calendar / moment read alone"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
