#include "screens/timer/elapsed_seconds.h"

namespace orvane::screens {

std::chrono::steady_clock::time_point steadyNow() {
  return std::chrono::steady_clock::now();
}

std::int64_t ElapsedSeconds::take(std::chrono::steady_clock::time_point now) {
  if (now <= countedUntil_) return 0;
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(now - countedUntil_);
  countedUntil_ += whole;
  return whole.count();
}

}  // namespace orvane::screens
