#pragma once
// The moment a window first reached the screen: for work that can wait until the user sees the window,
// and for the start-up benchmark.

#include <QWidget>
#include <chrono>
#include <functional>

namespace orvane::platform {

// Calls `then` once `window` has painted and flushed its first frame.
void afterFirstFrame(QWidget& window, std::function<void()> then);

// Prints "<label> <ns>" on standard output: nanoseconds of the system's monotonic clock, which every
// process shares. The moment is now unless given.
void printMoment(const char* label);
void printMoment(const char* label, std::chrono::steady_clock::time_point at);

// For the start-up benchmark: once `window` has shown its first frame, prints "first-frame <ns>" and
// quits the application.
void quitAfterFirstFrame(QWidget& window);

}  // namespace orvane::platform
