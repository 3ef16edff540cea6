#include "engine/topic_choice.h"

#include "engine/spaced_repetition.h"

namespace orvane {

std::optional<std::size_t> pickTopic(std::span<const Topic> topics, CalendarDay day) {
  std::optional<std::size_t> best;
  CalendarDay bestDue;
  for (std::size_t i = 0; i < topics.size(); ++i) {
    const CalendarDay due = dueDay(topics[i], day);
    // Strict comparisons keep the earlier topic on a full tie.
    if (!best || due < bestDue || (due == bestDue && topics[i].box < topics[*best].box)) {
      best = i;
      bestDue = due;
    }
  }
  return best;
}

}  // namespace orvane
