#pragma once
// The desktop's choice between a 12-hour and a 24-hour clock.

namespace orvane::platform {

// True when the system locale writes times of day without a day period (for example en_GB or C).
bool desktopUses24HourClock();

}  // namespace orvane::platform
