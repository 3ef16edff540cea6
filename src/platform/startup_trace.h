#pragma once
// For the start-up benchmark: the named steps of a start, each printed as "mark <name> <ns>" on
// standard output (nanoseconds of the monotonic clock that every process shares) once tracing is on.

namespace orvane::platform {

// Notes that main() was entered: the step before it is the loading of the program and its libraries.
// Printed, as the step "main", once tracing is on.
void noteMainEntered();
void enableStartupTrace();
// The step `name` has just ended. Nothing happens while tracing is off.
void startupMark(const char* name);

}  // namespace orvane::platform
