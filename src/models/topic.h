#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/calendar.h"
#include "models/json_value.h"

namespace orvane {

// A topic of a course, reviewed by spaced repetition.
struct Topic {
  std::int64_t id = 0;
  std::int64_t courseId = 0;
  std::string name;
  std::int64_t box = 1;  // review box 1–4
  std::optional<LocalDateTime> lastReviewedAt;

  // Raises ArgumentError when the name is blank or the box is not 1–4.
  void validate() const;

  Topic withId(std::int64_t newId) const;
  Topic withBox(std::int64_t newBox) const;
  // A review time can be set through a copy but never cleared.
  Topic withLastReviewedAt(LocalDateTime reviewedAt) const;

  // The same values throughout, id included.
  bool operator==(const Topic&) const = default;

  Json toJson() const;
  static Topic fromJson(const Json& json);
};

}  // namespace orvane
