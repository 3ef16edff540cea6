#pragma once

#include <cstdint>
#include <string>

#include "models/calendar.h"
#include "models/json_value.h"

namespace orvane {

struct Exam {
  std::int64_t id = 0;
  std::int64_t courseId = 0;
  std::string name;
  CalendarDay date;

  // The same values throughout, id included.
  bool operator==(const Exam&) const = default;

  // Raises ArgumentError when the name is blank.
  void validate() const;

  Json toJson() const;
  static Exam fromJson(const Json& json);
};

}  // namespace orvane
