#pragma once
// How the focus timer keeps time: a tick of the event loop can come late or not at all (a busy loop, a
// suspended laptop), so each tick counts the whole seconds that passed on a monotonic clock instead of
// assuming one.

#include <chrono>
#include <cstdint>
#include <functional>

namespace orvane::screens {

using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

std::chrono::steady_clock::time_point steadyNow();

class ElapsedSeconds {
 public:
  explicit ElapsedSeconds(std::chrono::steady_clock::time_point start) : countedUntil_(start) {}

  // The whole seconds from the last counted one up to `now`; the fraction left over counts next time,
  // so the count never drifts. A clock that went back gives 0.
  std::int64_t take(std::chrono::steady_clock::time_point now);

 private:
  std::chrono::steady_clock::time_point countedUntil_;
};

}  // namespace orvane::screens
