#pragma once
// What the phone added to a resource and the planner never writes, carried into the copy we send
// over it: X- properties, categories, a location, a colour, a URL, attendees, alarms the user added.

#include <string_view>

#include "calendar_files/ical_handle.h"

namespace orvane {

// Adds to `ours` (an event or to-do) what `lastCopy` (the whole resource as last synced) holds of that
// kind; a copy that cannot be read adds nothing.
void keepTheirProperties(icalcomponent* ours, std::string_view lastCopy);

}  // namespace orvane
