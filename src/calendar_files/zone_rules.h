#pragma once
// Time zones of a calendar file whose rules libical could not follow in bounded time: libical
// reckons every change of a zone from its first to the year asked for, so a zone that changes every
// minute (or many times a day) would hold the reader for minutes and take gigabytes.

#include <libical/ical.h>

namespace orvane {

// Removes from `calendar` each VTIMEZONE with a rule that is not yearly, that falls more than once a
// day, or that changes more often than any real zone does, and the zones beyond what a file of a
// score of zones holds; the events in them are then read as in a zone the file does not define.
void dropUnboundedZones(icalcomponent* calendar);

}  // namespace orvane
