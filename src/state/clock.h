#pragma once

#include <functional>

#include "models/calendar.h"

namespace orvane {

// Gives the current local wall time; tests pass a fixed one.
using Clock = std::function<LocalDateTime()>;

// The system clock read as local wall time.
LocalDateTime systemNow();

}  // namespace orvane
