/*
 * Checks the figures and lists that the state works out from its records: streaks, totals,
 * averages, what comes next, exams, meetings and reminders. Rows are put into the harness's
 * database first and loaded afterwards, and the queries then run on the loaded state. The
 * harness's clock decides what counts as today or as past, and a test can move it between two
 * calls without loading again. Many of the rows are there to be left out, so each expected number
 * also shows where a limit lies.
 */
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
using testing::makeExam;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTask;
using ::testing::Optional;

class ProgressQueriesTest : public ::testing::Test {
 protected:
  ProgressQueriesTest() : harness(kToday + hours{10} + minutes{30}) {
    courseId = harness.db->insertCourse(makeCourse("Algebra"));
  }

  StudySession done(CalendarDay day, std::int64_t minutes,
                    std::optional<std::int64_t> rating = std::nullopt) {
    StudySession s = makeSession(courseId, day, 600, SessionStatus::done).withSelfAssessment(rating);
    s.durationMinutes = minutes;
    return s;
  }

  // Inserts and then loads, so other rows a test needs must be in the database before this call.
  // The returned state belongs to the harness.
  AppState& withSessions(const std::vector<StudySession>& sessions) {
    harness.db->insertSessions(sessions);
    return harness.load();
  }

  testing::StateHarness harness;
  std::int64_t courseId = 0;
};

TEST_F(ProgressQueriesTest, NothingStudiedYet) {
  const AppState& s = harness.load();
  EXPECT_EQ(s.streak(), 0);
  EXPECT_EQ(s.todayProgress().totalMinutes, 0);
  EXPECT_THAT(s.doneMinutesLastDays(), ElementsAre(0, 0, 0, 0, 0, 0, 0));
  // An average over nothing is absent, not 0, which sets it apart from a real low value; the sums
  // of minutes are plain zeros.
  EXPECT_EQ(s.averageRecall(), std::nullopt);
  EXPECT_EQ(s.averageFocusMinutes(), std::nullopt);
  EXPECT_EQ(s.upNext(), std::nullopt);
}

TEST_F(ProgressQueriesTest, StreakCountsConsecutiveDoneDays) {
  // Days before today with a done session, and the streak expected. {3, 2, 1} still gives 3, since
  // a streak that ended yesterday is not broken yet, while {2, 3} gives 0. {1, 1, 2} gives 2
  // because two sessions on one day count as one day.
  struct Case {
    std::vector<int> daysAgo;
    std::int64_t streak;
  };
  const Case cases[] = {
      {{3, 2, 1, 0}, 4}, {{3, 2, 1}, 3}, {{1, 1, 2}, 2}, {{2, 3}, 0}, {{0}, 1}, {{0, 2}, 1}, {{}, 0},
  };
  for (const auto& c : cases) {
    // A new harness for each case, so that sessions of one do not lengthen the streak of the next.
    testing::StateHarness h(kToday + hours{10});
    const std::int64_t course = h.db->insertCourse(makeCourse("A"));
    std::vector<StudySession> sessions;
    for (int ago : c.daysAgo)
      sessions.push_back(makeSession(course, kToday - days{ago}, 600, SessionStatus::done));
    // Present in every case: a skipped session today must neither add a day nor break the run.
    sessions.push_back(makeSession(course, kToday, 900, SessionStatus::skipped));
    h.db->insertSessions(sessions);
    EXPECT_EQ(h.load().streak(), c.streak) << ::testing::PrintToString(c.daysAgo);
  }
}

TEST_F(ProgressQueriesTest, ProgressTotalsCountEveryStatusAndDoneApart) {
  // The skipped and the planned session last 50 minutes each. Today's total is therefore 25 + 50 +
  // 50 = 125, and the week's is 40 + 125 + 30 = 195, of which 95 are done. Last Sunday's 60 stay
  // out.
  StudySession skipped = makeSession(courseId, kToday, 900, SessionStatus::skipped);
  const AppState& s = withSessions({done(kToday, 25), skipped, makeSession(courseId, kToday, 1000),
                                    done(kToday - days{4}, 40),    // Monday of this week
                                    done(kToday - days{5}, 60),    // Sunday of last week
                                    done(kToday + days{2}, 30)});  // Sunday of this week
  EXPECT_EQ(s.todayProgress().doneMinutes, 25);
  EXPECT_EQ(s.todayProgress().totalMinutes, 125);
  EXPECT_EQ(s.weekProgress().doneMinutes, 95);
  EXPECT_EQ(s.weekProgress().totalMinutes, 195);
  // From a Sunday the week reaches back to its Monday; from a Monday it runs to the next Sunday.
  EXPECT_EQ(s.weekProgress(kToday + days{2}).doneMinutes, 95);
  EXPECT_EQ(s.weekProgress(kToday - days{4}).doneMinutes, 95);
  EXPECT_EQ(s.weekProgress(kToday - days{5}).doneMinutes, 60);
  // The seven days end today and start on Saturday 1 March, so last Sunday's 60 are included here
  // although the week's total leaves them out, and the coming Sunday's 30 are not.
  EXPECT_THAT(s.doneMinutesLastDays(), ElementsAre(0, 60, 40, 0, 0, 0, 25));
}

TEST_F(ProgressQueriesTest, LastDaysFollowCalendarDaysAcrossTheClockChange) {
  harness.now = local_days{2025y / 3 / 31} + hours{1};  // the day after the spring change
  // The days are stepped by date, so the short day of the clock change is one entry like the
  // others. The 99 minutes of 24 March lie one day too far back.
  const AppState& s =
      withSessions({done(local_days{2025y / 3 / 31}, 20), done(local_days{2025y / 3 / 30}, 10),
                    done(local_days{2025y / 3 / 25}, 5), done(local_days{2025y / 3 / 24}, 99)});
  EXPECT_THAT(s.doneMinutesLastDays(), ElementsAre(5, 0, 0, 0, 0, 10, 20));
}

TEST_F(ProgressQueriesTest, AveragesOverDoneSessions) {
  // The session without a rating is left out of the recall average, (4 + 5) / 2, and not taken as
  // 0. It does count for the focus time, (30 + 60 + 45) / 3, while the skipped one counts for
  // neither.
  const AppState& s = withSessions({done(kToday, 30, 4), done(kToday, 60, 5), done(kToday, 45),
                                    makeSession(courseId, kToday, 900, SessionStatus::skipped)});
  EXPECT_THAT(s.averageRecall(), Optional(4.5));
  EXPECT_THAT(s.averageFocusMinutes(), Optional(45.0));
}

TEST_F(ProgressQueriesTest, UpNextIncludesARunningSessionButTheRemindersDoNot) {
  const AppState& s = withSessions({makeSession(courseId, kToday, 600), makeSession(courseId, kToday, 660),
                                    makeSession(courseId, kToday, 540, SessionStatus::done)});
  ASSERT_TRUE(s.upNext());
  EXPECT_EQ(s.upNext()->startMinute, 600);  // 10:00–10:50 at 10:30
  ASSERT_EQ(s.upcomingPlanned().size(), 1u);
  EXPECT_EQ(s.upcomingPlanned()[0].startMinute, 660);

  // The first session ends at minute 650, exactly now, and an end that has been reached is no
  // longer running.
  harness.now = kToday + hours{10} + minutes{50};
  EXPECT_EQ(s.upNext()->startMinute, 660);
  // At its very start a session counts as running, so upNext still gives it, but upcomingPlanned
  // wants a start later than now and is empty.
  harness.now = kToday + hours{11};
  EXPECT_EQ(s.upNext()->startMinute, 660);
  EXPECT_TRUE(s.upcomingPlanned().empty());
}

TEST_F(ProgressQueriesTest, UpcomingPlannedStopsAtThirtyTwo) {
  std::vector<StudySession> many;
  // One session a day for 40 days, so the last one kept shows that the cut drops the furthest, not
  // the nearest.
  for (int day = 1; day <= 40; ++day) many.push_back(makeSession(courseId, kToday + days{day}, 600));
  const auto upcoming = withSessions(many).upcomingPlanned();
  ASSERT_EQ(upcoming.size(), 32u);
  EXPECT_EQ(upcoming.back().date, kToday + days{32});
}

TEST_F(ProgressQueriesTest, ExamsFromTodayOn) {
  const std::int64_t other = harness.db->insertCourse(makeCourse("Biology"));
  // Yesterday's exam is past, while today's still counts whatever the time of day.
  harness.db->insertExam(makeExam(courseId, kToday - days{1}));
  harness.db->insertExam(makeExam(courseId, kToday));
  harness.db->insertExam(makeExam(other, kToday + days{9}));
  const AppState& s = harness.load();
  ASSERT_EQ(s.upcomingExams().size(), 2u);
  EXPECT_EQ(s.upcomingExams()[0].date, kToday);
  EXPECT_EQ(s.nextExamFor(courseId)->date, kToday);
  EXPECT_EQ(s.nextExamFor(other)->date, kToday + days{9});
  EXPECT_EQ(s.nextExamFor(99), std::nullopt);
}

TEST_F(ProgressQueriesTest, WeeklyDemandCountsCoursesNotYetEnded) {
  Course ended = makeCourse("Ended");
  ended.endDate = kToday - days{1};
  Course future = makeCourse("Future");
  future.startDate = kToday + days{30};
  future.endDate = kToday + days{90};
  future.weeklyStudyHours = 2.5;
  harness.db->insertCourse(ended);
  harness.db->insertCourse(future);
  // The fixture's course asks for 8 hours and the future one for 2.5, so 480 + 150. A course that
  // starts in 30 days is already included; one that ended yesterday is not.
  EXPECT_EQ(harness.load().weeklyStudyDemandMinutes(), 480 + 150);
}

TEST_F(ProgressQueriesTest, DayListsAndMeetings) {
  Course ended = makeCourse("Ended");
  ended.endDate = kToday - days{1};
  const std::int64_t endedId = harness.db->insertCourse(ended);
  // Put in out of order on purpose, so that the sorted results below cannot come from the order of
  // insertion.
  harness.db->insertClassMeeting(makeMeeting(courseId, 5, 900));
  harness.db->insertClassMeeting(makeMeeting(courseId, 5, 480));
  harness.db->insertClassMeeting(makeMeeting(courseId, 1, 480));
  harness.db->insertClassMeeting(makeMeeting(endedId, 5, 600));
  harness.db->insertSessions({makeSession(courseId, kToday, 900),
                              makeSession(courseId, kToday + days{1}, 600),
                              makeSession(courseId, kToday, 600, SessionStatus::done)});
  const AppState& s = harness.load();

  std::vector<std::int64_t> starts;
  // Any time on the day selects that day, even 23:00. The 10:00 meeting is missing because its
  // course ended yesterday.
  for (const auto& m : s.meetingsOn(kToday + hours{23})) starts.push_back(m.startMinute);
  EXPECT_THAT(starts, ElementsAre(480, 900));
  starts.clear();
  // Weekday and start are packed into one number to check both at once. A start is below 1440, so
  // the parts cannot mix: Monday at 480 becomes 10480.
  for (const auto& m : s.classMeetingsFor(courseId)) starts.push_back(m.weekday * 10000 + m.startMinute);
  EXPECT_THAT(starts, ElementsAre(10480, 50480, 50900));
  starts.clear();
  // Sessions of any status are listed, here one done and one planned, by start time.
  for (const auto& session : s.sessionsOn(kToday + hours{5})) starts.push_back(session.startMinute);
  EXPECT_THAT(starts, ElementsAre(600, 900));
  EXPECT_EQ(s.courseById(courseId)->name, "Algebra");
  EXPECT_EQ(s.courseById(404), std::nullopt);
}

TEST_F(ProgressQueriesTest, TaskRemindersAheadInTimeOrder) {
  const LocalDateTime now = harness.now;
  // Due in 9 minutes with a reminder 10 minutes before, so its moment passed a minute ago.
  harness.db->insertTask(makeTask("past", now + minutes{9}).withReminderMinutesBefore(10));
  // Zero means a reminder at the due time itself, unlike "silent" below, which has none.
  harness.db->insertTask(makeTask("late", now + hours{5}).withReminderMinutesBefore(0));
  // Due an hour after "late" but reminding two hours ahead, at 14:30 against 15:30, so it comes
  // first: the order is that of the reminders, not of the due times.
  harness.db->insertTask(makeTask("early", now + hours{6}).withReminderMinutesBefore(120));
  harness.db->insertTask(
      makeTask("completed", now + hours{2}).withReminderMinutesBefore(10).withCompletedAt(now));
  harness.db->insertTask(makeTask("silent", now + hours{2}));
  for (int i = 0; i < 20; ++i)
    harness.db->insertTask(makeTask("bulk", now + days{2} + minutes{i}).withReminderMinutesBefore(0));
  const auto reminders = harness.load().upcomingTaskReminders();
  ASSERT_EQ(reminders.size(), 16u);
  EXPECT_EQ(reminders[0].title, "early");
  EXPECT_EQ(reminders[1].title, "late");
  // The list stops at 16. After "early" and "late" there is room for 14 of the 20 bulk tasks, so
  // the last is number 13 counted from 0.
  EXPECT_EQ(reminders[15].dueAt, now + days{2} + minutes{13});
}

TEST_F(ProgressQueriesTest, MasteredTopicsAreInTheLastBox) {
  // The two in box 4 and the one in box 7 count: a stored number beyond the last box is treated as
  // the last box.
  for (const std::int64_t box : {1, 3, 4, 4, 7}) {
    Topic t = testing::makeTopic(courseId, "T").withBox(box);
    harness.db->insertTopic(t);
  }
  EXPECT_EQ(harness.load().masteredTopicCount(), 3);
}

}  // namespace
}  // namespace orvane
