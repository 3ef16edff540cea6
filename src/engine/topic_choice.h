#pragma once
// Which topic of a course a session studies.

#include <cstddef>
#include <optional>
#include <span>

#include "models/calendar.h"
#include "models/topic.h"

namespace orvane {

// The position of the topic due first on `day`; on equal due days the smaller box, then the earlier
// position. A topic is chosen even when it is not yet due. None for an empty list.
std::optional<std::size_t> pickTopic(std::span<const Topic> topics, CalendarDay day);

}  // namespace orvane
