// What the progress pictures are drawn from, over a small history in a real database.

#include "state/progress_pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::makeTopic;

// Friday 7 March 2025, 10:30. The course runs from Monday 3 February to Friday 27 June.

class ProgressPicturesTest : public ::testing::Test {
 protected:
  // The course goes straight into the database and the state is not loaded yet. Each test adds its
  // rows first and then calls harness.load(), which is when they become visible to the queries.
  ProgressPicturesTest() : harness(kToday + hours{10} + minutes{30}) {
    courseId = harness.db->insertCourse(makeCourse("Algebra"));
  }

  // Makes a session of the fixture's course, done unless told otherwise. Each starts at 10:00, so
  // two on one day overlap; these tests look at the day and the minutes, not at the hour.
  StudySession session(CalendarDay day, std::int64_t minutes, SessionStatus status = SessionStatus::done,
                       std::optional<std::int64_t> rating = std::nullopt,
                       std::optional<std::int64_t> topicId = std::nullopt) {
    StudySession s = makeSession(courseId, day, 600, status).withSelfAssessment(rating).withTopicId(topicId);
    s.durationMinutes = minutes;
    return s;
  }

  testing::StateHarness harness;
  std::int64_t courseId = 0;
};

TEST_F(ProgressPicturesTest, TheHeatmapCoversTheTermInWholeWeeksWithTheStreak) {
  // Sixty days back is 6 January. The map must still begin on 3 February, so a session from before
  // the term does not stretch it.
  harness.db->insertSessions({session(kToday - days{60}, 40),  // before the term
                              session(kToday - days{3}, 20), session(kToday - days{1}, 50),
                              session(kToday, 25), session(kToday, 5),
                              session(kToday + days{1}, 50, SessionStatus::planned)});
  const StudyHeatmap map = studyHeatmap(harness.load());
  EXPECT_EQ(map.firstDay, local_days{2025y / 2 / 3});
  EXPECT_EQ(map.weeks(), 21);  // to Sunday 29 June
  // Minutes are stored one entry per day from firstDay, so today is entry 32. The day must lie
  // inside the map: an earlier one would turn into a huge index, and [] does not check.
  const auto at = [&](CalendarDay day) {
    return map.minutes[static_cast<std::size_t>((day - map.firstDay).count())];
  };
  // Two done sessions on one day add up, 25 + 5. Tomorrow's planned 50 minutes count for nothing
  // until they are done.
  EXPECT_EQ(at(kToday), 30);
  EXPECT_EQ(at(kToday - days{1}), 50);
  EXPECT_EQ(at(kToday - days{2}), 0);
  EXPECT_EQ(at(kToday + days{1}), 0);
  // Today and yesterday. Wednesday 5 March is empty and ends the run, so Tuesday's session is not
  // reached.
  EXPECT_EQ(map.streak, 2);
  EXPECT_EQ(map.streakEnd, kToday);
}

TEST_F(ProgressPicturesTest, WithoutCoursesTheHeatmapShowsTheLastTwelveWeeks) {
  harness.db->deleteCourse(courseId);
  const StudyHeatmap map = studyHeatmap(harness.load());
  EXPECT_EQ(map.weeks(), 12);
  // The twelfth and last week is the current one, beginning Monday 3 March, which puts the first
  // day at 16 December 2024.
  EXPECT_EQ(map.firstDay + days{7 * 11}, local_days{2025y / 3 / 3});
}

TEST_F(ProgressPicturesTest, WeeklyMinutesPerCourseOverTheLastEightWeeksBesideTheTarget) {
  // Its last day lies before the first of the eight weeks, 13 January, so it gets no row.
  Course ended = makeCourse("Ended");
  ended.startDate = local_days{2024y / 9 / 2};
  ended.endDate = local_days{2024y / 12 / 20};
  harness.db->insertCourse(ended);
  harness.db->insertSessions({session(local_days{2025y / 1 / 13}, 35), session(kToday - days{10}, 45),
                              session(kToday - days{9}, 60, SessionStatus::skipped),
                              session(kToday - days{3}, 20), session(kToday, 30)});
  const WeeklyCourseMinutes weeks = weeklyCourseMinutes(harness.load());
  EXPECT_EQ(weeks.mondays.front(), local_days{2025y / 1 / 13});
  EXPECT_EQ(weeks.mondays.back(), local_days{2025y / 3 / 3});
  ASSERT_EQ(weeks.courses.size(), 1u);
  EXPECT_EQ(weeks.courses[0].name, "Algebra");
  // Eight hours a week, in minutes.
  EXPECT_EQ(weeks.courses[0].targetMinutes, 480);
  // The 45 minutes of 25 February fall in the week of the 24th, where the skipped 60 are left out.
  // The last entry is this week's 20 + 30. The 35 minutes of 13 January count although the course
  // had not started by then.
  EXPECT_THAT(weeks.courses[0].doneMinutes, ElementsAre(35, 0, 0, 0, 0, 0, 45, 50));
}

TEST_F(ProgressPicturesTest, RecallReplaysTheRatingsIntoBoxesWeekByWeekAndShowsTodaysBoxesThisWeek) {
  const std::int64_t topic = harness.db->insertTopic(makeTopic(courseId, "Matrices").withBox(4));
  harness.db->insertTopic(makeTopic(courseId, "Vectors"));
  // The replay starts both topics in box 1 and moves Matrices up one box for each good rating. The
  // session rated 2 has no topic, so it moves nothing but still counts in its week's average.
  harness.db->insertSessions({session(local_days{2025y / 2 / 18}, 30, SessionStatus::done, 5, topic),
                              session(local_days{2025y / 2 / 26}, 30, SessionStatus::done, 4, topic),
                              session(kToday - days{2}, 30, SessionStatus::done, 2),
                              session(kToday, 30, SessionStatus::done, 5, topic)});
  const std::vector<RecallWeek> weeks = recallByWeek(harness.load());
  ASSERT_EQ(weeks.size(), kProgressWeeks);
  EXPECT_THAT(weeks[4].topicsInBox, ElementsAre(2, 0, 0, 0));  // week of 10 February
  EXPECT_THAT(weeks[5].topicsInBox, ElementsAre(1, 1, 0, 0));  // rated 5 on the 18th
  EXPECT_THAT(weeks[6].topicsInBox, ElementsAre(1, 0, 1, 0));  // rated 4 on the 26th
  EXPECT_THAT(weeks[7].topicsInBox, ElementsAre(1, 0, 0, 1));  // the stored boxes
  EXPECT_EQ(weeks[4].averageRating, std::nullopt);
  EXPECT_EQ(weeks[5].averageRating, 5.0);
  // The ratings 2 and 5 of this week, (2 + 5) / 2.
  EXPECT_EQ(weeks[7].averageRating, 3.5);
  EXPECT_EQ(weeks[7].ratedSessions, 2);
}

TEST_F(ProgressPicturesTest, ComingDaysCountPlannedMinutesAndReviewsFallingDue) {
  // Last reviewed on 1 March, this topic is already due. It is counted under today, as no earlier
  // day is shown.
  harness.db->insertTopic(
      makeTopic(courseId, "Overdue").withBox(2).withLastReviewedAt(LocalDateTime{kToday - days{6}}));
  // Reviewed yesterday in box 3, it comes due seven days after that, on 13 March, which is entry 6
  // counted from today.
  harness.db->insertTopic(
      makeTopic(courseId, "Next week").withBox(3).withLastReviewedAt(LocalDateTime{kToday - days{1}}));
  harness.db->insertTopic(makeTopic(courseId, "Never reviewed"));
  // Two sessions sit just outside the range, yesterday's and the one 14 days on, since the last
  // day shown is today plus 13. Today's done session is no longer planned, so today shows 50 and
  // not 75.
  harness.db->insertSessions(
      {session(kToday - days{1}, 50, SessionStatus::planned), session(kToday, 50, SessionStatus::planned),
       session(kToday, 25, SessionStatus::done), session(kToday + days{13}, 40, SessionStatus::planned),
       session(kToday + days{14}, 40, SessionStatus::planned)});
  const std::vector<ComingDay> days14 = comingDays(harness.load());
  ASSERT_EQ(days14.size(), kComingDays);
  EXPECT_EQ(days14.front().day, kToday);
  EXPECT_EQ(days14.front().plannedMinutes, 50);
  EXPECT_EQ(days14.back().plannedMinutes, 40);
  EXPECT_EQ(days14.front().reviewsDue, 1);
  EXPECT_EQ(days14[6].reviewsDue, 1);
  // The sum over the range shows that each due topic is counted once, not on every day after it
  // falls due, and that the topic never reviewed is not counted.
  std::int64_t reviews = 0;
  for (const ComingDay& day : days14) reviews += day.reviewsDue;
  EXPECT_EQ(reviews, 2);
}

}  // namespace
}  // namespace orvane
