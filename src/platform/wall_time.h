#pragma once
// Turns the core's local wall times into absolute instants.

#include <QDateTime>

#include "models/calendar.h"

namespace orvane::platform {

// The instant at which the system's time zone shows `wallTime`, by the offset in force on that day, so
// a daylight-saving change between now and then is taken into account.
QDateTime instantOfWallTime(LocalDateTime wallTime);

}  // namespace orvane::platform
