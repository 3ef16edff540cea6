#pragma once
// For the start-up benchmark: the moment a window first reached the screen.

#include <QWidget>

namespace orvane::platform {

// Once `window` has painted and flushed its first frame, writes "first-frame <ns>" to standard output
// (nanoseconds of the system's monotonic clock, which every process shares) and quits the application.
void quitAfterFirstFrame(QWidget& window);

}  // namespace orvane::platform
