/*
 * Reduces a course's exams, study history and open need to plain numbers that add up to one score;
 * nothing is stored between calls.
 */
#include "engine/plan_scoring.h"

#include <algorithm>

namespace orvane {

double examUrgency(std::span<const CalendarDay> examDates, CalendarDay day) {
  // Skips past exams; with exams 2 and 9 days ahead only the nearer counts, giving 1.2.
  const auto next = std::lower_bound(examDates.begin(), examDates.end(), day);
  if (next == examDates.end()) return 0.0;
  const auto daysLeft = (*next - day).count();
  if (daysLeft <= 1) return 1.5;
  if (daysLeft <= 3) return 1.2;
  if (daysLeft <= 7) return 0.8;
  if (daysLeft <= 14) return 0.4;
  return 0.1;
}

double neglect(std::optional<CalendarDay> lastStudied, CalendarDay day) {
  if (!lastStudied) return 1.0;
  // A study date after `day` gives a negative count, which becomes 0.
  return std::clamp(static_cast<double>((day - *lastStudied).count()) / 14.0, 0.0, 1.0);
}

double studyScore(double creditShare, double urgency, double neglect, std::int64_t need,
                  double weeklyTarget) {
  return creditShare + 2.0 * urgency + neglect + 1.5 * (static_cast<double>(need) / weeklyTarget);
}

}  // namespace orvane
