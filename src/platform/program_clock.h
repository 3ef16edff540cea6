#pragma once
// The programs' clock: the system's, or, for tests of the built programs, the time in a file that the
// variable ORVANE_CLOCK_FILE names (the stored date form, local wall time). A test moves time on by
// rewriting the file; the wall-clock watch then tells everything that waits for a moment to look
// again, as for a clock that was set. Programs started by such a program inherit the same clock.

#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <optional>

#include "state/clock.h"

namespace orvane::platform {

// The file the clock is read from; nothing when the system clock is used.
std::optional<std::filesystem::path> clockFile();

Clock programClock();
// The same clock in milliseconds since the epoch.
std::function<qint64()> programMsecs();

}  // namespace orvane::platform
