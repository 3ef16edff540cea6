// The generator's building blocks whose thresholds and tie-breaks are easy to get off by one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/plan_scoring.h"
#include "engine/topic_choice.h"
#include "plan_fixture.h"

namespace orvane {
namespace {

using namespace fixture;

// The days come in pairs on either side of each threshold: 1 and 2, 3 and 4, 7 and 8, 14 and 15.
TEST(ExamUrgency, RisesAsTheNearestComingExamApproaches) {
  const struct {
    int daysToExam;
    double urgency;
  } cases[] = {{0, 1.5}, {1, 1.5}, {2, 1.2},  {3, 1.2},  {4, 0.8},
               {7, 0.8}, {8, 0.4}, {14, 0.4}, {15, 0.1}, {90, 0.1}};
  for (const auto& c : cases) {
    // Yesterday's exam must be passed over, and the one in 100 days must not outweigh the nearer
    // one.
    const std::vector<CalendarDay> exams{kMonday - days{1}, kMonday + days{c.daysToExam},
                                         kMonday + days{100}};
    EXPECT_EQ(examUrgency(exams, kMonday), c.urgency) << c.daysToExam << " days";
  }
  EXPECT_EQ(examUrgency({}, kMonday), 0.0);
  const std::vector<CalendarDay> past{kMonday - days{1}};
  EXPECT_EQ(examUrgency(past, kMonday), 0.0);
}

// The value is the days since the last study divided by 14, held between 0 and 1: 7 days give 0.5,
// 40 days stay at 1. A study day in the future (-3) gives 0, and a course never studied counts as
// fully neglected.
TEST(Neglect, GrowsOverTwoWeeksSinceTheLastStudy) {
  EXPECT_EQ(neglect(std::nullopt, kMonday), 1.0);
  const struct {
    int daysAgo;
    double neglect;
  } cases[] = {{0, 0.0}, {7, 0.5}, {14, 1.0}, {40, 1.0}, {-3, 0.0}};
  for (const auto& c : cases)
    EXPECT_EQ(neglect(kMonday - days{c.daysAgo}, kMonday), c.neglect) << c.daysAgo << " days ago";
}

// The expected value is a position in the list, not a topic id. A topic never reviewed counts as
// due today, which puts it level with a box 1 topic reviewed yesterday; then the smaller box
// decides, and after that the list order.
TEST(PickTopic, TakesTheEarliestDueThenTheSmallerBoxThenTheEarlierTopic) {
  const CalendarDay yesterday = kMonday - days{1};
  const struct {
    const char* what;
    std::vector<Topic> topics;
    std::optional<std::size_t> expected;
  } cases[] = {
      {"no topics", {}, std::nullopt},
      {"never reviewed, in list order", {topic(1, 1), topic(2, 1)}, 0},
      {"overdue before due today", {topic(1, 1), topic(2, 1, 2, kMonday - days{5})}, 1},
      {"due today: the smaller box", {topic(1, 1, 2), topic(2, 1, 1, yesterday)}, 1},
      {"due today, same box: list order", {topic(1, 1, 1, yesterday), topic(2, 1)}, 0},
      {"the stored box compares as it is", {topic(1, 1, 1), topic(2, 1, 0)}, 1},
      {"not yet due is still chosen", {topic(1, 1, 4, kMonday), topic(2, 1, 2, kMonday)}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(pickTopic(c.topics, kMonday), c.expected) << c.what;
}

}  // namespace
}  // namespace orvane
