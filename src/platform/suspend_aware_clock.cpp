/*
 * Joins the seconds and nanoseconds of CLOCK_BOOTTIME into one count: 2 s and 5 ns give
 * 2000000005.
 */
#include "platform/suspend_aware_clock.h"

#include <ctime>

namespace orvane::platform {

SuspendAwareClock::time_point SuspendAwareClock::now() noexcept {
  timespec reading{};
  clock_gettime(CLOCK_BOOTTIME, &reading);
  return time_point(std::chrono::seconds{reading.tv_sec} + std::chrono::nanoseconds{reading.tv_nsec});
}

}  // namespace orvane::platform
