#pragma once
// The system's time zone by its id in the time-zone database, as calendar files name it.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// From TZ when it names a zone (":Europe/Madrid", "Europe/Madrid" or a path into the zoneinfo
// folder), else from /etc/timezone or the link /etc/localtime. None when the zone has no id that the
// time-zone database knows (TZ set to rules such as "CET-1CEST,M3.5.0,M10.5.0/3").
std::optional<std::string> systemTimeZoneName();

// Whether libical finds `id` in the system's time-zone database.
bool isKnownTimeZone(std::string_view id);

}  // namespace orvane
