/*
 * Converts the current system time, at microsecond precision, to local wall time.
 */
#include "state/clock.h"

namespace orvane {

LocalDateTime systemNow() {
  return localTimeOf(
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));
}

}  // namespace orvane
