/*
 * Counts whole seconds between calls and carries the fraction: 2.7 s gives 2, keeping 0.7.
 */
#include "screens/timer/elapsed_seconds.h"

namespace orvane::screens {

std::int64_t ElapsedSeconds::take(TimePoint now) {
  if (now <= countedUntil_) return 0;
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(now - countedUntil_);
  countedUntil_ += whole;
  return whole.count();
}

}  // namespace orvane::screens
