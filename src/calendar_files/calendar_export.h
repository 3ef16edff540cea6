#pragma once
// The plan, the class meetings, the exams and the open tasks as one iCalendar (RFC 5545) text, for
// the student's own calendar program.

#include <string>

#include "calendar_files/calendar_content.h"
#include "calendar_files/event_stamps.h"
#include "models/calendar.h"

namespace orvane {

// Written through libical. Every component's revision comes from `stamps`, which this updates: an
// unchanged record keeps its SEQUENCE and DTSTAMP, a changed one gets the next SEQUENCE and `now`.
std::string exportCalendar(const CalendarContent& content, LocalDateTime now, EventStamps& stamps);

}  // namespace orvane
