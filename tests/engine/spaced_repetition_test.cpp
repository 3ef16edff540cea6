/*
 * Checks the rules that spread topic reviews over time. A rating from 1 to 5 moves a topic between
 * boxes 1 to 4, the box sets the number of days to wait, and the due day adds that wait to the day
 * of the last review. Stored boxes out of range are clamped, while a bad rating is an error.
 */
#include "engine/spaced_repetition.h"

#include <limits>

#include <gtest/gtest.h>

#include "models/errors.h"

namespace orvane {
namespace {

using namespace std::chrono;

TEST(NextBox, MovesUpOnGoodRecallStaysOnFairAndStartsOverOnPoor) {
  // Rows are boxes 1 to 4 and columns ratings 1 to 5. Box 2 with rating 4 reads expected[1][3],
  // which is 3.
  const std::int64_t expected[4][5] = {{1, 1, 1, 2, 2}, {1, 1, 2, 3, 3}, {1, 1, 3, 4, 4}, {1, 1, 4, 4, 4}};
  for (std::int64_t box = 1; box <= 4; ++box)
    for (std::int64_t rating = 1; rating <= 5; ++rating)
      EXPECT_EQ(nextBox(box, rating), expected[box - 1][rating - 1])
          << "box " << box << ", rating " << rating;
}

TEST(NextBox, ClampsAStoredBoxOutsideTheRange) {
  EXPECT_EQ(nextBox(0, 3), 1);
  // The step up starts from the stored 0 and gives 1; clamping to 1 first would give 2.
  EXPECT_EQ(nextBox(0, 5), 1);
  EXPECT_EQ(nextBox(7, 3), 4);
  EXPECT_EQ(nextBox(7, 5), 4);
  // Adding one to the largest value would overflow, so the box must be limited before the step.
  EXPECT_EQ(nextBox(std::numeric_limits<std::int64_t>::max(), 5), 4);
  EXPECT_EQ(nextBox(std::numeric_limits<std::int64_t>::min(), 4), 1);
}

TEST(NextBox, RejectsARatingOutsideOneToFive) {
  for (const std::int64_t rating : {0, 6}) {
    try {
      nextBox(2, rating);
      // Reached when nothing was thrown; it records a failure and lets the loop go on to the next
      // rating.
      ADD_FAILURE() << "rating " << rating << " accepted";
    } catch (const RangeError& error) {
      EXPECT_EQ(std::string(error.what()),
                "RangeError (selfAssessment): Invalid value: Not in inclusive range 1..5: " +
                    std::to_string(rating));
    }
  }
}

TEST(ReviewInterval, WaitsLongerInHigherBoxes) {
  const std::int64_t expected[] = {1, 1, 3, 7, 14, 14};  // boxes 0 to 5
  for (std::int64_t box = 0; box <= 5; ++box)
    EXPECT_EQ(reviewIntervalDays(box), expected[box]) << "box " << box;
}

TEST(DueDay, CountsTheIntervalFromTheDayOfTheLastReview) {
  const CalendarDay today = local_days{2025y / March / 10};
  Topic topic;
  EXPECT_EQ(dueDay(topic, today), today);
  topic.box = 2;
  topic.lastReviewedAt = LocalDateTime{local_days{2025y / March / 3}} + hours{17} + minutes{45};
  // Box 2 waits three days. The time 17:45 is dropped, and a due day before today is not moved up
  // to today.
  EXPECT_EQ(dueDay(topic, today), local_days{2025y / March / 6});
  topic.box = 9;
  topic.lastReviewedAt = LocalDateTime{local_days{2025y / March / 25}};  // across the spring change
  // Box 9 waits as long as box 4, 14 days.
  EXPECT_EQ(dueDay(topic, today), local_days{2025y / April / 8});
}

}  // namespace
}  // namespace orvane
