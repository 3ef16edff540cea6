#pragma once
// Ownership of libical's components, rule iterators and strings, so that every way out of a function frees
// them.

#include <libical/ical.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace orvane::ical {

struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct RecurIteratorFree {
  void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using RecurIterator = std::unique_ptr<icalrecur_iterator, RecurIteratorFree>;

// The component's text form; libical folds long lines and escapes the values.
inline std::string textOf(icalcomponent* component) {
  const std::unique_ptr<char, decltype(&std::free)> text(icalcomponent_as_ical_string_r(component),
                                                         &std::free);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace orvane::ical
