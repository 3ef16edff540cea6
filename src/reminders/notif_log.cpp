/*
 * Sends tagged diagnostics to standard error, which needs no explicit flush.
 */
#include "reminders/notif_log.h"

#include <iostream>

namespace orvane {

void logNotif(std::string_view message) {
  std::cerr << "[notif] " << message << '\n';
}

}  // namespace orvane
