#include "ui/minute_clock.h"

#include <chrono>

namespace orvane::ui {
namespace {

using namespace std::chrono;

// Past the boundary, never before it: a timer that fires a hair early would see the old minute.
constexpr milliseconds kPastBoundary{20};

LocalDateTime minuteOf(LocalDateTime time) {
  return floor<minutes>(time);
}

}  // namespace

MinuteClock::MinuteClock(Now now, QObject* parent)
    : QObject(parent), now_(std::move(now)), announced_(minuteOf(now_())) {
  timer_.setSingleShot(true);
  // A coarse timer may fire seconds away from a wait of a minute.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &MinuteClock::catchUp);
  arm(now_());
}

void MinuteClock::pause() {
  paused_ = true;
  timer_.stop();
}

void MinuteClock::resume() {
  if (!paused_) return;
  paused_ = false;
  catchUp();
}

void MinuteClock::catchUp() {
  if (paused_) return;
  const LocalDateTime now = now_();
  const LocalDateTime minute = minuteOf(now);
  // Re-armed first: a listener may read the timer, or run a modal loop of its own.
  arm(now);
  if (minute == announced_) return;
  const bool newDay = dateOnly(minute) != dateOnly(announced_);
  announced_ = minute;
  if (newDay)
    Q_EMIT dayChanged();
  else
    Q_EMIT minuteChanged();
}

void MinuteClock::arm(LocalDateTime now) {
  const auto untilBoundary = minuteOf(now) + minutes{1} - now;
  timer_.start(duration_cast<milliseconds>(untilBoundary) + kPastBoundary);
}

}  // namespace orvane::ui
