#pragma once
// For the start-up benchmark: the named steps of a start, each printed as "mark <name> <ns>" on
// standard output (nanoseconds of the monotonic clock that every process shares) once tracing is on.

namespace orvane::platform {

void enableStartupTrace();
// The step `name` has just ended. Nothing happens while tracing is off.
void startupMark(const char* name);

}  // namespace orvane::platform
