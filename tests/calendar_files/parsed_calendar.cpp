/*
 * Parses calendar text into a libical component tree and lets the tests query what was written.
 * The constructor parses once; byUid and propertyTexts then walk the tree held in root_, so the
 * component pointers they return point into it. A recurring event found that way can go to
 * occurrences, which expands its rule and passes each start through localTimeOf.
 */
#include "calendar_files/parsed_calendar.h"

#include <gtest/gtest.h>

namespace orvane::testing {

using namespace std::chrono;

ParsedCalendar::ParsedCalendar(const std::string& text) : root_(icalparser_parse_string(text.c_str())) {
  EXPECT_NE(root_, nullptr);
  // libical can record a bad line as an error inside the tree and still return a root, so a
  // non-null root alone does not prove a clean parse.
  EXPECT_EQ(icalcomponent_count_errors(root_.get()), 0);
}

std::map<std::string, ParsedComponent> ParsedCalendar::byUid(icalcomponent_kind kind) const {
  std::map<std::string, ParsedComponent> found;
  for (icalcomponent* c = icalcomponent_get_first_component(root_.get(), kind); c;
       c = icalcomponent_get_next_component(root_.get(), kind)) {
    const bool added = found.emplace(icalcomponent_get_uid(c), ParsedComponent{c, ical::textOf(c)}).second;
    EXPECT_TRUE(added) << "UID written twice: " << icalcomponent_get_uid(c);
  }
  return found;
}

std::vector<std::string> ParsedCalendar::propertyTexts(icalcomponent_kind kind,
                                                       icalproperty_kind property) const {
  std::vector<std::string> texts;
  for (icalcomponent* c = icalcomponent_get_first_component(root_.get(), kind); c;
       c = icalcomponent_get_next_component(root_.get(), kind))
    for (icalproperty* p = icalcomponent_get_first_property(c, property); p;
         p = icalcomponent_get_next_property(c, property))
      texts.emplace_back(icalproperty_get_value_as_string(p));
  return texts;
}

LocalDateTime localTimeOf(icaltimetype value) {
  const time_t instant = icaltime_as_timet_with_zone(value, value.zone);
  // Qualified because the function being defined here hides the one in the outer namespace.
  return orvane::localTimeOf(sys_time<microseconds>{seconds{instant}});
}

std::vector<LocalDateTime> occurrences(icalcomponent* event) {
  const icaltimetype start = icalcomponent_get_dtstart(event);
  const icalrecurrencetype rule =
      icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
  icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
  std::vector<LocalDateTime> times;
  // The cap of 1000 ends the loop for a rule with neither a count nor an end.
  for (icaltimetype next = icalrecur_iterator_next(it); !icaltime_is_null_time(next) && times.size() < 1000;
       next = icalrecur_iterator_next(it)) {
    // localTimeOf converts by the zone in the value itself, so each occurrence carries that of the
    // event's start.
    next.zone = start.zone;
    times.push_back(localTimeOf(next));
  }
  icalrecur_iterator_free(it);
  return times;
}

}  // namespace orvane::testing
