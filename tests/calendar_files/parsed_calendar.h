#pragma once
// An exported calendar read back through libical, the way a calendar program reads it.

#include <libical/ical.h>

#include <map>
#include <string>
#include <vector>

#include "calendar_files/ical_handle.h"
#include "models/calendar.h"

namespace orvane::testing {

struct ParsedComponent {
  icalcomponent* component;
  std::string text;  // as written, for comparing two exports
};

class ParsedCalendar {
 public:
  explicit ParsedCalendar(const std::string& text);

  // Components of one kind by UID; a UID seen twice fails the test.
  std::map<std::string, ParsedComponent> byUid(icalcomponent_kind kind) const;
  std::vector<std::string> propertyTexts(icalcomponent_kind kind, icalproperty_kind property) const;
  icalcomponent* root() const { return root_.get(); }

 private:
  ical::Component root_;
};

// The local wall time (in the tests' zone) of a date-time value with its zone.
LocalDateTime localTimeOf(icaltimetype value);
// The local start times of every occurrence of a recurring event.
std::vector<LocalDateTime> occurrences(icalcomponent* event);

}  // namespace orvane::testing
