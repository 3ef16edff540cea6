#include "platform/background_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace orvane::platform {

namespace {

// Low enough that any program at the usual priority runs first, with room below for "nice" users.
constexpr int kBackgroundNice = 10;

}  // namespace

void yieldToForeground() {
  // On Linux a thread id names that thread alone here. A refusal changes nothing but the timing.
  static_cast<void>(setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice));
}

}  // namespace orvane::platform
