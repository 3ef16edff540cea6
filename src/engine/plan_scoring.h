#pragma once
// The parts of a course's claim on a study slot. Built without fused multiply-add, so that
// equal inputs give bit-equal scores and ties fall to course order on every machine.

#include <cstdint>
#include <optional>
#include <span>

#include "models/calendar.h"

namespace orvane {

// 1.5 for an exam today or tomorrow, down to 0.1 for one 15 or more days away; 0 without an exam
// on `day` or later. `examDates` is sorted ascending.
double examUrgency(std::span<const CalendarDay> examDates, CalendarDay day);

// 1 for a course never studied, else the days since it was last studied ÷ 14, clamped to 0–1.
double neglect(std::optional<CalendarDay> lastStudied, CalendarDay day);

// credit share + 2 × urgency + neglect + 1.5 × need ÷ weekly target, summed in that order.
double studyScore(double creditShare, double urgency, double neglect, std::int64_t need, double weeklyTarget);

}  // namespace orvane
