#pragma once
// How the focus timer keeps time: a tick of the event loop can come late or not at all (a busy loop, a
// suspended laptop), so each tick counts the whole seconds that passed on a monotonic clock that
// includes suspend, instead of assuming one.

#include <cstdint>
#include <functional>

#include "platform/suspend_aware_clock.h"

namespace orvane::screens {

using MonotonicClock = std::function<platform::SuspendAwareClock::time_point()>;

class ElapsedSeconds {
 public:
  using TimePoint = platform::SuspendAwareClock::time_point;

  explicit ElapsedSeconds(TimePoint start) : countedUntil_(start) {}

  // The whole seconds from the last counted one up to `now`; the fraction left over counts next time,
  // so the count never drifts. A clock that went back gives 0.
  std::int64_t take(TimePoint now);

 private:
  TimePoint countedUntil_;
};

}  // namespace orvane::screens
