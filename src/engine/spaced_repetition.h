#pragma once
// Review boxes: how a recall rating moves a topic between the four boxes, and how long each box
// waits before its topic is offered again.

#include <cstdint>

#include "models/calendar.h"
#include "models/topic.h"

namespace orvane {

// A stored box outside 1–4 is not rejected; it is read as the nearest box.
std::int64_t clampBox(std::int64_t box);

// Days a topic waits after a review: 1, 3, 7 or 14 for boxes 1 to 4.
std::int64_t reviewIntervalDays(std::int64_t box);

// The day the topic falls due; a topic never reviewed is due at once, on `today`.
CalendarDay dueDay(const Topic& topic, CalendarDay today);

// The box after a review rated 1–5: 4 or 5 moves up one box, 3 stays, 1 or 2 starts over.
// Raises RangeError ("selfAssessment") for a rating outside 1–5.
std::int64_t nextBox(std::int64_t box, std::int64_t selfAssessment);

}  // namespace orvane
