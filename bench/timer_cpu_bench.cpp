// CPU time the program spends over a stretch of wall time (60 s unless given) in two states, both over
// the large term stored in a real database (20,000 sessions): idle on the dashboard, and with the focus
// timer page running. It also counts the timer events delivered in each stretch and names their
// receivers, since idle must mean that nothing ticks. The window is drawn by the platform in use
// (offscreen unless QT_QPA_PLATFORM says otherwise; under Xvfb the X server's share is not counted).

#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/app_root.h"
#include "platform/system_color_scheme.h"
#include "screens/shell/home_shell.h"
#include "screens/timer/study_timer_screen.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"
#include "ui/app_scope.h"
#include "ui/embedded_assets.h"
#include "ui/page_stack.h"

namespace orvane::bench {
namespace {

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Counts the timer events of the event loop, by the class of the object that receives them.
class TimerEventCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == measuring) return false;
    if (event->type() == QEvent::Timer) ++byReceiver[QString::fromLatin1(watched->metaObject()->className())];
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  void reset() {
    byReceiver.clear();
    paints = 0;
  }
  int total() const {
    int sum = 0;
    for (const int count : byReceiver) sum += count;
    return sum;
  }

  QMap<QString, int> byReceiver;
  int paints = 0;
  const QObject* measuring = nullptr;  // the timer that ends a stretch is not the program's
};

void runEventLoopFor(int milliseconds, TimerEventCounter* counter = nullptr) {
  QEventLoop loop;
  QTimer stop;
  stop.setSingleShot(true);
  QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
  if (counter) counter->measuring = &stop;
  stop.start(milliseconds);
  loop.exec();
}

struct Stretch {
  double cpuSeconds;
  double wallSeconds;
  int timerEvents;
  int paints;
  QMap<QString, int> receivers;
};

Stretch measure(TimerEventCounter& counter, int seconds) {
  runEventLoopFor(2000);  // let the page settle: first paints, animations
  counter.reset();
  QElapsedTimer wall;
  wall.start();
  const double cpuBefore = processCpuSeconds();
  runEventLoopFor(seconds * 1000, &counter);
  const double cpu = processCpuSeconds() - cpuBefore;
  return {cpu, static_cast<double>(wall.nsecsElapsed()) / 1e9, counter.total(), counter.paints,
          counter.byReceiver};
}

void report(const char* label, const Stretch& stretch) {
  std::printf("%-30s %9.1f ms CPU %8.3f %% of a core %6d timer events %6d paints\n", label,
              stretch.cpuSeconds * 1000, 100 * stretch.cpuSeconds / stretch.wallSeconds, stretch.timerEvents,
              stretch.paints);
  for (auto it = stretch.receivers.begin(); it != stretch.receivers.end(); ++it)
    std::printf("%32s %s: %d\n", "", qPrintable(it.key()), it.value());
}

int run(int seconds) {
  StoredTerm term;
  MemoryPreferenceStore preferences;
  const LocalDateTime now = LocalDateTime{term.term().today} + std::chrono::hours{16};
  AppState state(term.database(), preferences, nullptr, [now] { return now; });
  state.load();
  AppScope scope(state);
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  AppRoot window(scope, systemScheme);
  window.resize(1280, 800);
  window.show();
  window.shell()->select(0);

  TimerEventCounter counter;
  QApplication::instance()->installEventFilter(&counter);
  const Stretch idle = measure(counter, seconds);
  screens::openStudyTimer(scope, state.sessions()->front());
  const Stretch running = measure(counter, seconds);

  std::printf("Over %d s with %zu stored sessions:\n", seconds, state.sessions()->size());
  report("idle on the dashboard", idle);
  report("focus timer running", running);
  std::printf("Goal: no timer event while idle; under 1 %% of one core while the timer runs.\n");
  return 0;
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::ui::loadEmbeddedFonts();
  return orvane::bench::run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 60);
}
