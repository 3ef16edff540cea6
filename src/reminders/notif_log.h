#pragma once
// The diagnostic lines of the notification service, the only lines the program writes.

#include <string_view>

namespace orvane {

// Writes "[notif] " and the message as one line to stderr.
void logNotif(std::string_view message);

}  // namespace orvane
