#pragma once
// A monotonic clock that keeps counting while the machine is suspended. std::chrono::steady_clock
// stands still then on Linux, so a countdown read from it would end late by the time asleep.

#include <chrono>

namespace orvane::platform {

struct SuspendAwareClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<SuspendAwareClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept;
};

}  // namespace orvane::platform
