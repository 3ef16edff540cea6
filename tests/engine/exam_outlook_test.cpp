/*
 * Checks the exam forecast from the inside out: first the thresholds on plain numbers, then the
 * minutes needed, then whole forecasts from records. The fixture holds one course and one exam
 * relative to a fixed day, and the tests add sessions and topics to it. Its outlooks() sorts the
 * sessions by date before it calls examOutlooks, so a test may add them in a different order.
 * Tests that expect a single forecast go through only().
 */
#include "engine/exam_outlook.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/records.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::makeCourse;
using testing::makeExam;
using testing::makeSession;
using testing::makeTopic;

const CalendarDay kToday = local_days{2025y / March / 10};

TEST(OutlookOf, FollowsTheTimeAndTopicThresholds) {
  struct Case {
    std::int64_t planned, needed, covered, total;
    ExamOutlookKind expected;
  };
  // The weaker of the two measures decides. Full time with 4 of 10 topics is at risk, and so is
  // 359 of 600 minutes with all topics covered. The limits themselves belong to the better side:
  // 540 of 600 is on track, 539 is not. A need of zero or a total of zero counts as met, so
  // neither leads to a division by zero.
  const Case cases[] = {
      {540, 600, 8, 10, ExamOutlookKind::onTrack},  // exactly 90 % and 80 %
      {539, 600, 8, 10, ExamOutlookKind::tight},   {600, 600, 7, 10, ExamOutlookKind::tight},
      {360, 600, 10, 10, ExamOutlookKind::tight},                                              // exactly 60 %
      {359, 600, 10, 10, ExamOutlookKind::atRisk}, {600, 600, 5, 10, ExamOutlookKind::tight},  // exactly half
      {600, 600, 4, 10, ExamOutlookKind::atRisk},  {359, 600, 4, 10, ExamOutlookKind::atRisk},
      {0, 0, 0, 0, ExamOutlookKind::onTrack},  // nothing needed, no topics
      {0, 0, 3, 10, ExamOutlookKind::atRisk},      {0, 600, 0, 0, ExamOutlookKind::atRisk},
      {900, 600, 0, 0, ExamOutlookKind::onTrack},
  };
  for (const Case& c : cases)
    EXPECT_EQ(outlookOf(c.planned, c.needed, c.covered, c.total), c.expected)
        << c.planned << " of " << c.needed << " min, " << c.covered << " of " << c.total << " topics";
}

TEST(NeededStudyMinutes, SpreadsTheWeeklyHoursOverTheDaysToTheNearestMinute) {
  // The formula is weekly hours * 60 * days / 7, here 7 * 60 * 10 / 7 = 600.
  EXPECT_EQ(neededStudyMinutes(7, 10), 600);
  EXPECT_EQ(neededStudyMinutes(5, 3), 129);   // 128.57
  EXPECT_EQ(neededStudyMinutes(2.5, 1), 21);  // 21.43
  // 3.5 * 60 / 7 is a whole number, so it must not be rounded up to 31.
  EXPECT_EQ(neededStudyMinutes(3.5, 1), 30);  // exactly 30
  EXPECT_EQ(neededStudyMinutes(7, 0), 0);
}

class ExamOutlooks : public ::testing::Test {
 protected:
  // Course 1 asks 7 hours a week: an hour a day. Its exam is ten days ahead.
  std::vector<Course> courses{weekly(makeCourse("Calculus II", 1), 7)};
  std::vector<Exam> exams{makeExam(1, kToday + days{10}, 5)};
  std::vector<Topic> topics;
  std::vector<StudySession> sessions;

  void addSession(std::int64_t dayOffset, std::int64_t minutes, SessionStatus status,
                  std::optional<std::int64_t> topicId = std::nullopt, std::int64_t courseId = 1) {
    // Sessions are numbered from 1 in the order they are added. They all start at minute 600, so
    // only the day tells them apart in time.
    StudySession session = makeSession(courseId, kToday + days{dayOffset}, 600, status,
                                       static_cast<std::int64_t>(sessions.size()) + 1);
    session.durationMinutes = minutes;
    sessions.push_back(session.withTopicId(topicId));
  }
  void addTopic(std::int64_t id, std::int64_t box, std::int64_t courseId = 1) {
    topics.push_back(makeTopic(courseId, "Topic", id).withBox(box));
  }
  static Course weekly(Course course, double hours) {
    course.weeklyStudyHours = hours;
    return course;
  }
  // In date order, as the state keeps them.
  std::vector<ExamOutlook> outlooks() {
    // Only the dates are compared, and the stable sort keeps sessions of the same day in the order
    // they were added.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const StudySession& a, const StudySession& b) { return a.date < b.date; });
    return examOutlooks(exams, courses, topics, sessions, kToday);
  }
  ExamOutlook only() {
    const std::vector<ExamOutlook> outlooks = this->outlooks();
    // An ASSERT would need a function that returns void. This expectation lets the function go on,
    // so the empty case is handled before front() is called.
    EXPECT_EQ(outlooks.size(), 1u);
    return outlooks.empty() ? ExamOutlook{} : outlooks.front();
  }
};

TEST_F(ExamOutlooks, CountsPlannedAndDoneTimeFromTodayToTheDayBeforeTheExam) {
  addSession(-1, 500, SessionStatus::done);  // before today
  addSession(0, 100, SessionStatus::done);   // today, done
  addSession(1, 200, SessionStatus::planned);
  addSession(2, 400, SessionStatus::skipped);
  addSession(3, 50, SessionStatus::planned, std::nullopt, 2);  // another course
  addSession(9, 240, SessionStatus::planned);                  // the day before the exam
  addSession(10, 300, SessionStatus::planned);                 // the exam day
  // 100 + 200 + 240 = 540 minutes count, exactly 90 % of the 600 needed. The lengths of the
  // sessions left out differ, so the sum shows which one was counted by mistake.
  const ExamOutlook outlook = only();
  EXPECT_EQ(outlook.examId, 5);
  EXPECT_EQ(outlook.plannedMinutes, 540);
  EXPECT_EQ(outlook.neededMinutes, 600);
  EXPECT_EQ(outlook.outlook, ExamOutlookKind::onTrack);
}

TEST_F(ExamOutlooks, CoversATopicInAHighBoxOrPlannedBeforeTheExam) {
  // This session fills the 600 minutes needed, and the sessions with a topic below last 0 minutes.
  // The outlook therefore depends on the topics alone.
  addSession(0, 600, SessionStatus::planned);
  addTopic(11, 3);
  addTopic(12, 4);
  addTopic(13, 7);  // a stored box above 4 reads as box 4
  addTopic(14, 1);
  addTopic(15, 2);
  addTopic(16, 1);
  addTopic(17, 2);
  addTopic(18, 1, 2);  // another course's
  addSession(4, 0, SessionStatus::planned, 14);
  addSession(5, 0, SessionStatus::done, 15);      // done, not planned
  addSession(10, 0, SessionStatus::planned, 16);  // on the exam day
  addSession(-2, 0, SessionStatus::planned, 17);  // an old plan left behind
  const ExamOutlook outlook = only();
  // Topics 11, 12 and 13 count through their boxes and 14 through its planned session. That makes
  // 4 of 7, about 57 %: more than half but below 80 %, hence tight.
  EXPECT_EQ(outlook.topicsCovered, 4);
  EXPECT_EQ(outlook.topicsTotal, 7);
  EXPECT_EQ(outlook.outlook, ExamOutlookKind::tight);
}

TEST_F(ExamOutlooks, AnExamTodayNeedsNoTimeAndCountsOnlyTheBoxes) {
  // With the exam today the span from today to the day before is empty. The session planned for
  // today therefore adds no minutes and does not cover topic 12, which leaves 1 of 2 topics,
  // exactly half.
  exams.front().date = kToday;
  addSession(0, 60, SessionStatus::planned, 12);
  addTopic(11, 3);
  addTopic(12, 1);
  const ExamOutlook outlook = only();
  EXPECT_EQ(outlook.plannedMinutes, 0);
  EXPECT_EQ(outlook.neededMinutes, 0);
  EXPECT_EQ(outlook.topicsCovered, 1);
  EXPECT_EQ(outlook.outlook, ExamOutlookKind::tight);
}

TEST_F(ExamOutlooks, ACourseWithoutTopicsIsJudgedOnTimeAlone) {
  // 300 of 600 minutes is 50 %, below the 60 % limit, so the missing topics do not improve the
  // result.
  addSession(2, 300, SessionStatus::planned);
  const ExamOutlook outlook = only();
  EXPECT_EQ(outlook.topicsTotal, 0);
  EXPECT_EQ(outlook.outlook, ExamOutlookKind::atRisk);
}

TEST_F(ExamOutlooks, LeavesOutPastExamsAndExamsWithoutTheirCourse) {
  exams.push_back(makeExam(1, kToday - days{1}, 6));
  // Exam 7 lies ahead but names course 9, which is not in the list, so there are no weekly hours
  // to reckon with.
  exams.push_back(makeExam(9, kToday + days{3}, 7));
  EXPECT_EQ(only().examId, 5);
}

TEST_F(ExamOutlooks, GivesEachExamOfACourseItsOwnSpan) {
  exams.push_back(makeExam(1, kToday + days{20}, 6));
  addSession(1, 300, SessionStatus::planned);
  addSession(15, 700, SessionStatus::planned);
  const std::vector<ExamOutlook> outlooks = this->outlooks();
  ASSERT_EQ(outlooks.size(), 2u);
  EXPECT_EQ(outlooks[0].plannedMinutes, 300);
  // Both spans start today, so the 300 minutes of tomorrow count for both exams. The later one
  // adds the 700 of day 15, and its 20 days at an hour a day need 1200 minutes.
  EXPECT_EQ(outlooks[1].plannedMinutes, 1000);
  EXPECT_EQ(outlooks[1].neededMinutes, 1200);
}

}  // namespace
}  // namespace orvane
