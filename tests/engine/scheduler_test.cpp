/*
 * Feeds small plan inputs to the study planner and compares the returned sessions with fixed
 * expected values. Each test fills a PlanCase with the fields that matter to it, calls plan(), and
 * reads the result through helpers that pick out start minutes, course ids or review days in plan
 * order. The tests go from input checks and the planned period to slots, weekly need, exam
 * reviews, scoring and topics. Where a test sets no settings, its numbers rest on sessions of 50
 * minutes, breaks of 10 and a first slot at minute 1080.
 */
#include "engine/scheduler.h"

#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/errors.h"
#include "plan_fixture.h"
#include "support/error_text.h"

namespace orvane {
namespace {

using namespace fixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Keeps the sessions in plan order, so comparing the result with ElementsAre also checks that a
// day's slots ascend.
std::vector<std::int64_t> startsOn(const std::vector<StudySession>& plan, CalendarDay day) {
  std::vector<std::int64_t> starts;
  for (const StudySession& s : on(plan, day)) starts.push_back(s.startMinute);
  return starts;
}

std::vector<std::int64_t> courseIdsOn(const std::vector<StudySession>& plan, CalendarDay day) {
  std::vector<std::int64_t> ids;
  for (const StudySession& s : on(plan, day)) ids.push_back(s.courseId);
  return ids;
}

// Gives one entry per review session, not per distinct day, so two reviews on one day would show
// up as a repeated date.
std::vector<CalendarDay> reviewDays(const std::vector<StudySession>& plan) {
  std::vector<CalendarDay> result;
  for (const StudySession& s : plan)
    if (s.type == SessionType::review) result.push_back(s.date);
  return result;
}

// Passes plan() as a lambda, so that an error it throws comes back as text to compare instead of
// ending the test.
std::string errorOf(const PlanCase& c) {
  return testing::errorOf([&] { c.plan(); });
}

// The order of the checks shows in which message wins. The first case breaks a setting, a course
// name and the start minute together and must report the setting; the second has a course with 0
// credits plus a bad start minute and must report the course; the third leaves just the start
// minute wrong.
TEST(GeneratePlanChecks, ValidatesSettingsThenEveryCourseThenTheStartMinute) {
  struct Case {
    std::function<void(PlanCase&)> change;
    std::string expected;
  };
  const Case cases[] = {
      {[](PlanCase& c) {
         c.settings.sessionMinutes = 0;
         c.courses[0].name = " ";
         c.earliestStartMinute = -1;
       },
       "Invalid argument (sessionMinutes): must be between 1 and 1440: 0"},
      {[](PlanCase& c) {
         c.courses.push_back(
             course(2, 0, 2, kMonday - days{90}, kMonday - days{30}));  // ended, still checked
         c.earliestStartMinute = -1;
       },
       "Invalid argument(s): Credits must be a finite positive number"},
      {[](PlanCase& c) { c.earliestStartMinute = -1; },
       "Invalid argument (earliestStartMinute): must be between 0 and 1440: -1"},
      {[](PlanCase& c) { c.earliestStartMinute = 1441; },
       "Invalid argument (earliestStartMinute): must be between 0 and 1440: 1441"},
      {[](PlanCase& c) { c.earliestStartMinute = 1440; }, ""},
      {[](PlanCase& c) { c.earliestStartMinute = 0; }, ""},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh, valid plan, so that no change carries over into the next case.
    PlanCase plan{.courses = {course(1, 3, 2)}};
    c.change(plan);
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(errorOf(plan), c.expected);
  }
}

TEST(GeneratePlan, PlansNothingWithoutACourseThatRunsOnOrAfterToday) {
  EXPECT_THAT(PlanCase{}.plan(), IsEmpty());
  // The course ended yesterday. The end day itself still belongs to a course, as the next test
  // shows with one that ends today.
  const PlanCase ended{.courses = {course(1, 3, 20, kMonday - days{60}, kMonday - days{1})}};
  EXPECT_THAT(ended.plan(), IsEmpty());
}

TEST(GeneratePlan, EndsAtTheLastCourseEndOrAfterFiftySixDays) {
  // Twenty hours a week are 24 sessions of 50 minutes, more than two slots a day can use up. The
  // need therefore doesn't run out, and the last day of the plan still has sessions to look at.
  const PlanCase endsToday{.courses = {course(1, 3, 20, kMonday - days{30}, kMonday)}};
  const auto todayOnly = endsToday.plan();
  ASSERT_THAT(todayOnly, ::testing::SizeIs(2));
  EXPECT_EQ(todayOnly.back().date, kMonday);

  // The later end belongs to the course listed first, so taking the end of the last listed course
  // would stop ten days early.
  const PlanCase twoCourses{.courses = {course(1, 3, 20, kMonday, kMonday + days{20}),
                                        course(2, 3, 20, kMonday, kMonday + days{10})}};
  EXPECT_EQ(twoCourses.plan().back().date, kMonday + days{20});

  const PlanCase longTerm{.courses = {course(1, 3, 20, kMonday, kMonday + days{200})}};
  const auto plan = longTerm.plan();
  EXPECT_EQ(plan.front().date, kMonday);
  // Today counts as the first of the 56 days, so the last one lies 55 days ahead, although the
  // course runs for 200.
  EXPECT_EQ(plan.back().date, kMonday + days{55});
}

TEST(GeneratePlan, FillsEverySessionAsAPlannedRecordOfTheSettingsLength) {
  // A length of 45 differs from the usual 50, so the check on durationMinutes shows that the
  // setting is used. With no exams in the case, every session has to be a study session.
  const PlanCase c{.courses = {course(7, 3, 20)},
                   .settings = PlannerSettings::defaults().withSessionMinutes(45)};
  for (const StudySession& s : c.plan()) {
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(s.courseId, 7);
    EXPECT_EQ(s.topicId, std::nullopt);  // the course has no topics
    EXPECT_EQ(s.durationMinutes, 45);
    EXPECT_EQ(s.type, SessionType::study);
    EXPECT_EQ(s.status, SessionStatus::planned);
    EXPECT_EQ(s.selfAssessment, std::nullopt);
  }
}

// A day holds n sessions when n lengths plus n - 1 breaks fit the available minutes and the last
// one ends by minute 1440. With 120 minutes, 50 + 10 + 50 = 110 fits, while a third session would
// need 170.
TEST(GeneratePlanSlots, FitSessionsAndBreaksIntoTheAvailableMinutesAndEndByMidnight) {
  struct Case {
    const char* what;
    // Start values are minutes after midnight, the other three are durations. The cases fill these
    // fields by position, so their order must stay as it is.
    std::int64_t available, sessionMinutes, breakMinutes, studyStart, earliestStart;
    // Today and tomorrow are expected separately because earliestStart moves today's slots alone.
    // A later start doesn't shorten the available time: from 1100 there are still two slots, at
    // 1100 and 1160. From 1400 a session would end at 1450, past midnight, so there is none.
    std::vector<std::int64_t> today, tomorrow;
  };
  const Case cases[] = {
      {"two slots in 120 minutes", 120, 50, 10, 1080, 0, {1080, 1140}, {1080, 1140}},
      {"a session longer than the day's time", 45, 50, 10, 1080, 0, {}, {}},
      {"the current minute delays today only", 120, 50, 10, 1080, 1100, {1100, 1160}, {1080, 1140}},
      {"23:20 leaves no room today", 120, 50, 10, 1080, 1400, {}, {1080, 1140}},
      {"midnight leaves nothing today", 120, 50, 10, 1080, 1440, {}, {1080, 1140}},
      {"an earlier current minute changes nothing", 120, 50, 10, 1080, 600, {1080, 1140}, {1080, 1140}},
      {"the last session ends at midnight", 600, 50, 10, 1330, 0, {1330, 1390}, {1330, 1390}},
      {"no break", 100, 50, 0, 1080, 0, {1080, 1130}, {1080, 1130}},
      {"the break after the last session is not needed", 90, 30, 30, 1080, 0, {1080, 1140}, {1080, 1140}},
      {"one session fills the whole day", 1440, 1440, 0, 0, 0, {0}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A need of 1000 hours a week can't be met, which leaves the available minutes and midnight as
    // the limits on the number of slots.
    const PlanCase plan{.courses = {course(1, 3, 1000)},
                        .availability = everyDay(c.available),
                        .settings = PlannerSettings{c.sessionMinutes, c.breakMinutes, c.studyStart, 10},
                        .earliestStartMinute = c.earliestStart};
    const auto result = plan.plan();
    EXPECT_THAT(startsOn(result, kMonday), ElementsAreArray(c.today));
    EXPECT_THAT(startsOn(result, kMonday + days{1}), ElementsAreArray(c.tomorrow));
  }
}

// Weekday keys count from 1 for Monday, and a weekday left out of the map has no study time.
TEST(GeneratePlanSlots, FollowTheAvailabilityOfEachWeekday) {
  const PlanCase c{.courses = {course(1, 3, 1000)},
                   .availability = Availability({{1, 60}, {3, 180}, {6, 120}})};
  const auto plan = c.plan();
  // Monday's 60 minutes hold one session. Wednesday's 180 hold three, since 3 * 50 + 2 * 10 = 170,
  // and Saturday's 120 hold two.
  const std::int64_t expectedCounts[] = {1, 0, 3, 0, 0, 2, 0};
  for (int offset = 0; offset < 7; ++offset)
    EXPECT_EQ(on(plan, kMonday + days{offset}).size(), expectedCounts[offset]) << "day " << offset;
}

TEST(GeneratePlanNeed, GivesTwoAndAHalfHoursThreeSessionsAWeek) {
  // 2.5 hours are 150 minutes, or three sessions of 50: two fill Monday and the third goes to
  // Tuesday.
  const PlanCase c{.courses = {course(1, 3, 2.5)}};
  const auto plan = c.plan();
  EXPECT_THAT(startsOn(plan, kMonday), ElementsAre(1080, 1140));
  EXPECT_THAT(startsOn(plan, kMonday + days{1}), ElementsAre(1080));
  // Free slots stay empty once the week's need is met; the planner doesn't fill them.
  for (int offset = 2; offset < 7; ++offset) EXPECT_THAT(on(plan, kMonday + days{offset}), IsEmpty());
  EXPECT_THAT(startsOn(plan, kMonday + days{7}), ElementsAre(1080, 1140));  // a fresh week
  EXPECT_THAT(startsOn(plan, kMonday + days{8}), ElementsAre(1080));
}

// The need of 180 minutes is reduced by sessions that are done, belong to this course and fall in
// the same Monday-to-Sunday week. Monday's 60 leave 120, which makes two sessions on Wednesday.
TEST(GeneratePlanNeed, SubtractsOnlyTheCoursesDoneMinutesOfTheSameWeek) {
  const CalendarDay wednesday = kMonday + days{2};
  const CalendarDay nextMonday = kMonday + days{7};
  const PlanCase c{.courses = {course(1, 3, 3)},
                   .settings = PlannerSettings{60, 0, 1080, 10},
                   .today = wednesday,
                   .sessions = {pastSession(1, kMonday, 60),             // counts: 120 left
                                pastSession(1, kMonday - days{1}, 500),  // last week
                                pastSession(1, kMonday + days{1}, 120, SessionStatus::skipped),
                                pastSession(1, kMonday + days{1}, 120, SessionStatus::planned),
                                pastSession(9, kMonday + days{1}, 120),  // another course
                                pastSession(1, nextMonday, 120)}};       // counts next week
  const auto plan = c.plan();
  EXPECT_THAT(startsOn(plan, wednesday), ElementsAre(1080, 1140));
  for (int offset = 3; offset < 7; ++offset) EXPECT_THAT(on(plan, kMonday + days{offset}), IsEmpty());
  // The 120 minutes recorded for next Monday leave 60 of that week's 180, hence one session and an
  // empty Tuesday.
  EXPECT_THAT(startsOn(plan, nextMonday), ElementsAre(1080));
  EXPECT_THAT(on(plan, nextMonday + days{1}), IsEmpty());
}

TEST(GeneratePlanNeed, StaysSoundForAbsurdHoursAndLengthsFromARestoredBackup) {
  // Such values are not range-checked; the need must still clamp instead of overflowing.
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // 1e300 hours in minutes are far beyond the range of a 64-bit integer, and converting such a
  // double directly is undefined behaviour.
  const PlanCase hugeHours{.courses = {course(1, 3, 1e300)}};
  EXPECT_THAT(startsOn(hugeHours.plan(), kMonday), ElementsAre(1080, 1140));
  // Two sessions are needed here: one maximum fits the sum of done minutes, but the second would
  // overflow it. The need has to end at zero, so Monday stays empty.
  const PlanCase hugeDone{.courses = {course(1, 3, 3)},
                          .sessions = {pastSession(1, kMonday, kMax), pastSession(1, kMonday, kMax)}};
  EXPECT_THAT(on(hugeDone.plan(), kMonday), IsEmpty());
  // The opposite end: adding two minimum values overflows downwards, and so would subtracting such
  // a sum from the need. Monday must still get its two ordinary sessions.
  const PlanCase negativeDone{.courses = {course(1, 3, 3)},
                              .sessions = {pastSession(1, kMonday, kMin), pastSession(1, kMonday, kMin)}};
  EXPECT_THAT(startsOn(negativeDone.plan(), kMonday), ElementsAre(1080, 1140));
}

// Reviews fall 14, 7, 3 and 1 days before an exam, as far as those days lie in the plan. An exam
// in 10 days gives offsets 3, 7 and 9, because 10 - 14 is already past.
TEST(GeneratePlanReview, FallsOnTheLeadDaysBeforeAnExamThatLieInThePlan) {
  struct Case {
    const char* what;
    std::vector<int> examOffsets;
    std::vector<int> reviewOffsets;
  };
  // Exams at 8 and 14 both ask for a review on day 7, which still gets a single one. For an exam
  // at 69, just 69 - 14 = 55 is within the plan, on its last day.
  const Case cases[] = {
      {"ten days ahead: the 14-day lead is past", {10}, {3, 7, 9}},
      {"twenty days ahead", {20}, {6, 13, 17, 19}},
      {"tomorrow", {1}, {0}},
      {"today", {0}, {}},
      {"past", {-1}, {}},
      {"two exams sharing a review day", {8, 14}, {0, 1, 5, 7, 11, 13}},
      {"beyond the horizon but for its first lead", {69}, {55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanCase plan{.courses = {course(1, 3, 1000)}};
    for (int offset : c.examOffsets) plan.exams.push_back(exam(1, kMonday + days{offset}));
    std::vector<CalendarDay> expected;
    for (int offset : c.reviewOffsets) expected.push_back(kMonday + days{offset});
    const auto result = plan.plan();
    EXPECT_THAT(reviewDays(result), ElementsAreArray(expected));
    // The need of 1000 hours puts study sessions on these days too, so this shows that a review
    // takes the first slot.
    for (const CalendarDay day : expected) EXPECT_EQ(on(result, day).front().type, SessionType::review);
  }
}

TEST(GeneratePlanReview, IgnoresTheNeedButUsesItUp) {
  // The week's need is already met, and an exam tomorrow still brings a review today.
  const PlanCase met{.courses = {course(1, 3, 1)},
                     .exams = {exam(1, kMonday + days{1})},
                     .sessions = {pastSession(1, kMonday, 60)}};
  const auto metPlan = met.plan();
  // Exactly one session means that the met need let the review through but no study session after
  // it.
  ASSERT_THAT(on(metPlan, kMonday), ::testing::SizeIs(1));
  EXPECT_EQ(metPlan.front().type, SessionType::review);

  // 120 minutes of need: the review takes 60 of them, so one study session is left this week.
  const PlanCase open{.courses = {course(1, 3, 2)},
                      .exams = {exam(1, kMonday + days{1})},
                      .settings = PlannerSettings{60, 0, 1080, 10}};
  // Stops before next Monday, when a new need would add further sessions. If the review didn't
  // count, two study sessions would follow it instead of one.
  std::vector<SessionType> week;
  for (const StudySession& s : open.plan())
    if (s.date < kMonday + days{7}) week.push_back(s.type);
  EXPECT_THAT(week, ElementsAre(SessionType::review, SessionType::study));
}

TEST(GeneratePlanReview, TakesSlotsInCourseOrderOnlyWhileTheyLastAndOnlyForRunningCourses) {
  // The exam of course 2 is listed first, yet course 1 gets the only slot of the day, so the order
  // of courses decides and not the order of exams.
  const PlanCase oneSlot{.courses = {course(1, 3, 10), course(2, 3, 10)},
                         .exams = {exam(2, kMonday + days{1}), exam(1, kMonday + days{1})},
                         .availability = everyDay(60)};
  const auto plan = oneSlot.plan();
  ASSERT_THAT(on(plan, kMonday), ::testing::SizeIs(1));
  EXPECT_EQ(plan.front().courseId, 1);
  EXPECT_EQ(plan.front().type, SessionType::review);

  // Course 2 starts on Thursday: of its review days Tuesday and Thursday only Thursday is planned.
  const PlanCase lateStart{.courses = {course(1, 3, 10), course(2, 3, 10, kMonday + days{3})},
                           .exams = {exam(2, kMonday + days{4})}};
  std::vector<CalendarDay> reviews = reviewDays(lateStart.plan());
  EXPECT_THAT(reviews, ElementsAre(kMonday + days{3}));
}

// The first slot is a tie and goes to the course listed first; the repeat penalty then hands the
// second slot to the other. After that both have had one session, so Tuesday opens level again.
TEST(GeneratePlanScoring, AlternatesBetweenEqualCoursesInCourseOrder) {
  const PlanCase c{.courses = {course(1, 3, 3), course(2, 3, 3)}};
  const auto plan = c.plan();
  EXPECT_THAT(courseIdsOn(plan, kMonday), ElementsAre(1, 2));
  EXPECT_THAT(courseIdsOn(plan, kMonday + days{1}), ElementsAre(1, 2));
}

TEST(GeneratePlanScoring, ALoneCandidateTakesTheRestOfTheDay) {
  // Course 2 needs one session; after it, course 1 has every slot without the repeat penalty.
  const PlanCase c{.courses = {course(1, 1, 5), course(2, 1, 50.0 / 60)}, .availability = everyDay(300)};
  EXPECT_THAT(courseIdsOn(c.plan(), kMonday), ElementsAre(1, 2, 1, 1, 1));
}

// Two equal courses would give the first slot to course 1. Each case tilts one term towards course
// 2, so a win for course 2 shows that the term counts.
TEST(GeneratePlanScoring, EachTermOfTheScoreCanWinTheFirstSlot) {
  struct Case {
    const char* what;
    std::function<void(PlanCase&)> favourSecond;
  };
  const Case cases[] = {
      {"more credits", [](PlanCase& c) { c.courses[1].credits = 4; }},
      {"an exam sooner",
       [](PlanCase& c) {
         // Neither exam puts a review on Monday: 20 and 5 days ahead are not lead days. The first
         // slot is therefore filled by score.
         c.exams = {exam(1, kMonday + days{20}), exam(2, kMonday + days{5})};
       }},
      {"studied longer ago",
       [](PlanCase& c) {
         // Course 1 has an old session listed before a recent one. The latest must count, one day
         // ago against three; going by the first, nine days ago, would let course 1 win.
         c.sessions = {pastSession(1, kMonday - days{9}, 50), pastSession(1, kMonday - days{1}, 50),
                       pastSession(2, kMonday - days{3}, 50)};
       }},
      {"less done this week",
       [](PlanCase& c) {
         // Both courses were studied today, so they differ in what is left of their 180 minutes:
         // 130 for course 1 and 140 for course 2.
         c.sessions = {pastSession(1, kMonday, 50), pastSession(2, kMonday, 40)};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanCase plan{.courses = {course(1, 3, 3), course(2, 3, 3)}};
    c.favourSecond(plan);
    EXPECT_EQ(plan.plan().front().courseId, 2);
  }
}

TEST(GeneratePlanScoring, AnExactTieGoesToTheEarlierCourse) {
  // 1/4 credit share + neglect 1 equals 3/4 credit share + neglect 7/14, exactly.
  const Course never = course(1, 1, 3);
  const Course aWeekAgo = course(2, 3, 3);
  // Seven days ago is last week, so this session affects neglect but not the need left for this
  // week.
  const std::vector<StudySession> history{pastSession(2, kMonday - days{7}, 50)};
  const PlanCase firstNever{.courses = {never, aWeekAgo}, .sessions = history};
  EXPECT_EQ(firstNever.plan().front().courseId, 1);
  // The same two courses in reverse order give the other winner. Both score 1.25 in these two
  // terms, and quarters and halves are exact in binary, so rounding can't break the tie.
  const PlanCase firstAWeekAgo{.courses = {aWeekAgo, never}, .sessions = history};
  EXPECT_EQ(firstAWeekAgo.plan().front().courseId, 2);
}

TEST(GeneratePlanScoring, CreditsSummingBelowOneShareOutOfOne) {
  // Shares 0.5 and 0.25 let course 2's greater neglect (8 against 4 days) win; shares of the true
  // sum 0.75 (2/3 and 1/3) would not.
  const PlanCase c{
      .courses = {course(1, 0.5, 3), course(2, 0.25, 3)},
      .sessions = {pastSession(1, kMonday - days{4}, 50), pastSession(2, kMonday - days{8}, 50)}};
  // With neglect measured over 14 days, course 1 gets 0.5 + 4/14, about 0.79, and course 2 gets
  // 0.25 + 8/14, about 0.82. Shares of the true sum would give about 0.95 and 0.90.
  EXPECT_EQ(c.plan().front().courseId, 2);
}

TEST(GeneratePlanScoring, TheRepeatPenaltyAlsoFollowsAReview) {
  // Course 2 reviews first (exam in 14 days). Without the penalty it would also win the next slot.
  const PlanCase c{.courses = {course(1, 3, 3), course(2, 3, 3)},
                   .exams = {exam(2, kMonday + days{14})},
                   .sessions = {pastSession(1, kMonday - days{1}, 50)}};
  // The review takes the first slot whatever the scores are, so the penalty shows in the second
  // one.
  EXPECT_THAT(courseIdsOn(c.plan(), kMonday), ElementsAre(2, 1));
}

TEST(GeneratePlanTopics, RotatesThroughTheCoursesOwnTopics) {
  const PlanCase c{.courses = {course(1, 3, 10), course(2, 3, 10)},
                   .topics = {topic(11, 1), topic(21, 2), topic(12, 1), topic(13, 1)},
                   .availability = everyDay(180)};
  std::vector<std::optional<std::int64_t>> topics;
  for (const StudySession& s : on(c.plan(), kMonday))
    if (s.courseId == 1) topics.push_back(s.topicId);
  // Three slots go to courses 1, 2 and 1. The second slot of course 1 moves on to topic 12, and
  // topic 21 is passed over because it belongs to course 2.
  EXPECT_THAT(topics, ElementsAre(11, 12));
  // Alone, the course takes all three slots: every topic once, in list order.
  PlanCase single = c;
  single.courses = {course(1, 3, 10)};
  std::vector<std::optional<std::int64_t>> monday;
  for (const StudySession& s : single.plan())
    if (s.date == kMonday) monday.push_back(s.topicId);
  EXPECT_THAT(monday, ElementsAre(11, 12, 13));
}

TEST(GeneratePlanTopics, LeavesTheCallersTopicsUntouched) {
  const PlanCase c{.courses = {course(1, 3, 10)},
                   .topics = {topic(11, 1, 2, kMonday - days{5}), topic(12, 1)}};
  // The result is dropped on purpose, since what matters is the input afterwards. Topics rotate
  // within a plan, and that progress must not reach the caller's list, neither for a reviewed
  // topic nor for one without a review.
  c.plan();
  EXPECT_EQ(c.topics[0].lastReviewedAt, LocalDateTime{kMonday - days{5}});
  EXPECT_EQ(c.topics[0].box, 2);
  EXPECT_EQ(c.topics[1].lastReviewedAt, std::nullopt);
}

}  // namespace
}  // namespace orvane
