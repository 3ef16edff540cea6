#include "platform/startup_trace.h"

#include <string>

#include "platform/first_frame_probe.h"

namespace orvane::platform {
namespace {

bool tracing = false;

}  // namespace

void enableStartupTrace() {
  tracing = true;
}

void startupMark(const char* name) {
  if (tracing) printMoment((std::string("mark ") + name).c_str());
}

}  // namespace orvane::platform
