/*
 * Works out due days and next boxes from the values passed in, without storing anything.
 */
#include "engine/spaced_repetition.h"

#include <algorithm>
#include <array>

#include "models/errors.h"

namespace orvane {
namespace {

constexpr std::int64_t kFirstBox = 1;
constexpr std::int64_t kLastBox = 4;
constexpr std::array<std::int64_t, kLastBox> kIntervalDays{1, 3, 7, 14};

}  // namespace

std::int64_t clampBox(std::int64_t box) {
  return std::clamp(box, kFirstBox, kLastBox);
}

std::int64_t reviewIntervalDays(std::int64_t box) {
  // Clamping keeps the index within 0–3: box 9 reads as 4 and waits 14 days.
  return kIntervalDays[clampBox(box) - 1];
}

CalendarDay dueDay(const Topic& topic, CalendarDay today) {
  if (!topic.lastReviewedAt) return today;
  // A topic in box 3 reviewed on the 1st falls due on the 8th.
  return dateOnly(*topic.lastReviewedAt) + std::chrono::days{reviewIntervalDays(topic.box)};
}

std::int64_t nextBox(std::int64_t box, std::int64_t selfAssessment) {
  if (selfAssessment < 1 || selfAssessment > 5)
    throw RangeError("selfAssessment", "Invalid value", 1, 5, selfAssessment);
  // Box 4 rated 5 gives 5, clamped back to 4.
  if (selfAssessment >= 4) return clampBox(std::min(box, kLastBox) + 1);  // capped first: no overflow
  if (selfAssessment == 3) return clampBox(box);
  return kFirstBox;
}

}  // namespace orvane
