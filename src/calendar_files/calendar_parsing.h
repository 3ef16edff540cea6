#pragma once
// Reading an iCalendar text through libical's parser, line by line, so that an error can say where
// the parser stopped.

#include <string>
#include <string_view>

#include "calendar_files/ical_handle.h"

namespace orvane {

// The text's first calendar. Raises CalendarFileError naming `fileName`: empty when there is nothing
// but white space, notICalendar when it does not begin as a calendar, damaged (with the line) when a
// line cannot be parsed or the calendar is cut short.
ical::Component parseCalendar(std::string_view text, const std::string& fileName);

}  // namespace orvane
