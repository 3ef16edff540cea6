/*
 * Holds the time main was entered until tracing is switched on; later marks print their own time
 * at once.
 */
#include "platform/startup_trace.h"

#include <chrono>
#include <optional>
#include <string>

#include "platform/first_frame_probe.h"

namespace orvane::platform {
namespace {

bool tracing = false;
std::optional<std::chrono::steady_clock::time_point> mainEntered;

}  // namespace

void noteMainEntered() {
  mainEntered = std::chrono::steady_clock::now();
}

void enableStartupTrace() {
  tracing = true;
  // Prints the stored time, and only if it was noted before this call.
  if (mainEntered) printMoment("mark main", *mainEntered);
}

void startupMark(const char* name) {
  if (tracing) printMoment((std::string("mark ") + name).c_str());
}

}  // namespace orvane::platform
