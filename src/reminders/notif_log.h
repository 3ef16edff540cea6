#pragma once
// The reminder service's diagnostic lines, "[notif] " and the message: a diagnostic line as every
// other (models/diagnostics.h), named for the service that writes most of them.

#include <string_view>

namespace orvane {

void logNotif(std::string_view message);

}  // namespace orvane
