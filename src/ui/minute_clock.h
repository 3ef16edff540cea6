#pragma once
// The app's one clock for texts relative to now ("Starting in 5 min", the today mark, days to an
// exam): it announces each new minute of the state's clock, and each new day, from a single timer
// armed for the next minute boundary. A clock that jumps (set by hand, a new time zone, a resume
// from suspend) is caught up at once. Paused, it does no work at all.

#include <QObject>
#include <QTimer>
#include <functional>

#include "models/calendar.h"

namespace orvane::ui {

class MinuteClock : public QObject {
  Q_OBJECT

 public:
  using Now = std::function<LocalDateTime()>;

  explicit MinuteClock(Now now, QObject* parent = nullptr);

  // Stops the timer, and ignores jumps, until resumed.
  void pause();
  // Announces what changed while paused, then keeps time again.
  void resume();
  bool isPaused() const { return paused_; }

  // Reads the clock now: announces a minute or day other than the last one announced, and arms the
  // timer for the next boundary. The timer and the wall clock's jumps call it; so may a test.
  void catchUp();

  // The one timer: single-shot, due at the next minute boundary while not paused.
  const QTimer& timer() const { return timer_; }

 Q_SIGNALS:
  // A minute other than the last one announced, on the same day.
  void minuteChanged();
  // A day other than the last one announced; it stands for its new minute too, so whatever follows
  // the minute follows the day as well.
  void dayChanged();

 private:
  void arm(LocalDateTime now);

  Now now_;
  QTimer timer_;
  LocalDateTime announced_;  // the minute last announced
  bool paused_ = false;
};

}  // namespace orvane::ui
