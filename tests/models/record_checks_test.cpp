/*
 * Checks the rules that the records enforce or compute without a database: validation and its
 * messages, the days on which a course or class takes place, reminders and overdue tasks, and the
 * copying methods. Validation throws at the first broken rule, and the tests compare the complete
 * message of that error. Most tests spoil or adjust one field of an otherwise good record, so a
 * failure points to a single rule.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/errors.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"
#include "support/error_text.h"

namespace orvane {
namespace {

using namespace std::chrono;

// A course that passes every check; tests change a copy of it. The dates are midnights, which the
// day checks below build on.
Course validCourse() {
  Course c;
  c.name = "Algebra";
  c.credits = 6;
  c.weeklyLectureHours = 4;
  c.weeklyStudyHours = 8;
  c.startDate = local_days{2025y / 2 / 3};
  c.endDate = local_days{2025y / 6 / 27};
  return c;
}

using testing::errorOf;

TEST(CourseCheck, ReportsTheFirstRuleThatFails) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    // A plain function pointer, so the lambdas in the table cannot capture anything. Infinity and
    // NaN are therefore handed in as the second and third arguments.
    void (*change)(Course&, double, double);
    // Empty when the course must pass.
    std::string expected;
  };
  const Case cases[] = {
      {[](Course& c, double, double) { c.name = "   "; }, "Invalid argument(s): Course name cannot be empty"},
      {[](Course& c, double i, double) { c.credits = i; },
       "Invalid argument(s): Credits must be a finite positive number"},
      {[](Course& c, double, double n) { c.credits = n; },
       "Invalid argument(s): Credits must be a finite positive number"},
      {[](Course& c, double, double) { c.credits = 0; },
       "Invalid argument(s): Credits must be a finite positive number"},
      {[](Course& c, double, double) { c.lecturesPerWeek = -1; },
       "Invalid argument(s): Lectures per week cannot be negative"},
      {[](Course& c, double, double n) { c.weeklyLectureHours = n; },
       "Invalid argument(s): Lecture hours must be a finite non-negative number"},
      {[](Course& c, double, double) { c.weeklyLectureHours = -0.5; },
       "Invalid argument(s): Lecture hours must be a finite non-negative number"},
      {[](Course& c, double, double) { c.weeklyStudyHours = 0; },
       "Invalid argument(s): Weekly study hours must be a finite positive number"},
      {[](Course& c, double i, double) { c.weeklyStudyHours = i; },
       "Invalid argument(s): Weekly study hours must be a finite positive number"},
      {[](Course& c, double, double) { c.endDate = c.startDate - days{1}; },
       "Invalid argument(s): End date must be after the start date"},
      {[](Course& c, double, double) {
         // Two rules are broken at once; the name is checked before the credits, so only its
         // message appears.
         c.name = "";
         c.credits = -1;
       },
       "Invalid argument(s): Course name cannot be empty"},
      // Passing cases.
      {[](Course& c, double, double) { c.name = "  Leading spaces"; }, ""},
      {[](Course& c, double, double) { c.weeklyLectureHours = 0; }, ""},
      {[](Course& c, double, double) { c.endDate = c.startDate; }, ""},
  };
  for (const auto& c : cases) {
    // A new course for each row, otherwise the faults of earlier rows would pile up and the first
    // one would hide the rest.
    Course course = validCourse();
    c.change(course, inf, nan);
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(errorOf([&] { course.validate(); }), c.expected);
  }
}

TEST(CourseCheck, IsActiveOnItsDaysInclusive) {
  Course c = validCourse();
  // A course of one day: start and end are the same midnight. 23:59 on that day still counts, so
  // the comparison must be by day and not by moment, while a microsecond before midnight belongs
  // to the day before.
  c.endDate = c.startDate;
  EXPECT_TRUE(c.isActiveOn(c.startDate + hours{23} + minutes{59}));
  EXPECT_FALSE(c.isActiveOn(c.startDate + days{1}));
  EXPECT_FALSE(c.isActiveOn(c.startDate - microseconds{1}));
}

TEST(CourseCheck, WeeklyStudyMinutesRoundHalvesAwayFromZero) {
  // 0.125 hours are 7.5 minutes and become 8; 1.2583 hours are 75.498 minutes and become 75. 1e300
  // hours do not fit into 64 bits, so the result stops at a fixed limit just below the largest
  // integer instead of overflowing in the conversion.
  for (const auto& [hours, minutes] : {std::pair<double, std::int64_t>{2.5, 150},
                                       {0.125, 8},
                                       {1.2583, 75},
                                       {8.0, 480},
                                       {1e300, 9'200'000'000'000'000'000}}) {
    Course c = validCourse();
    c.weeklyStudyHours = hours;
    EXPECT_EQ(c.weeklyStudyMinutes(), minutes) << hours;
  }
}

TEST(ClassMeeting, OccursOnItsWeekdayWhileTheCourseRuns) {
  const Course course = validCourse();  // Monday 3 February to Friday 27 June 2025
  ClassMeeting m;
  // 1 stands for Monday.
  m.weekday = 1;
  EXPECT_TRUE(m.occursOn(course, local_days{2025y / 2 / 3} + hours{9}));
  EXPECT_FALSE(m.occursOn(course, local_days{2025y / 2 / 4}));
  // 30 June is a Monday too, so it is only the end of the course that rules it out.
  EXPECT_FALSE(m.occursOn(course, local_days{2025y / 6 / 30}));
}

TEST(TaskCheck, TitleAndReminderRules) {
  PlannerTask task;
  // A title of nothing but white space counts as empty.
  task.title = " \t";
  EXPECT_EQ(errorOf([&] { task.validate(); }), "Invalid argument(s): Task title cannot be empty");
  task.title = "Essay";
  task.reminderMinutesBefore = -1;
  EXPECT_EQ(errorOf([&] { task.validate(); }),
            "Invalid argument(s): The reminder must be before the due time");
  // No reminder and a reminder at the due time itself are both allowed; only negative values are
  // refused.
  for (const auto reminder : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{0}}) {
    task.reminderMinutesBefore = reminder;
    EXPECT_NO_THROW(task.validate());
  }
}

TEST(TaskCheck, ReminderAndOverdue) {
  PlannerTask task;
  task.dueAt = local_days{2025y / 3 / 7} + hours{9};
  EXPECT_EQ(task.reminderAt(), std::nullopt);
  // 0 is a real reminder at the due time, unlike an absent value, which gives no reminder.
  task.reminderMinutesBefore = 0;
  EXPECT_EQ(task.reminderAt(), task.dueAt);
  task.reminderMinutesBefore = 90;
  // Due at 9:00 with 90 minutes before gives 7:30.
  EXPECT_EQ(task.reminderAt(), task.dueAt - minutes{90});

  // The due moment itself is not yet overdue; a microsecond later is. A completed task is not
  // overdue however late it gets.
  EXPECT_FALSE(task.isOverdue(task.dueAt));
  EXPECT_TRUE(task.isOverdue(task.dueAt + microseconds{1}));
  EXPECT_FALSE(task.withCompletedAt(task.dueAt).isOverdue(task.dueAt + days{3}));
}

TEST(SettingsCheck, RangesAndMessages) {
  // The lowest and the highest values allowed. The start is a minute of the day and ends at 1439,
  // while the three lengths may reach a full 1440. The extra parentheses keep the macro from
  // splitting its argument at the commas inside the braces.
  EXPECT_NO_THROW((PlannerSettings{1, 0, 0, 0}.validate()));
  EXPECT_NO_THROW((PlannerSettings{1440, 1440, 1439, 1440}.validate()));
  // The fields are checked in their order: the second and third rows both have a break of -1, but
  // the second reports its session length of 1441 first.
  const std::pair<PlannerSettings, std::string> failures[] = {
      {{0, 10, 1080, 10}, "Invalid argument (sessionMinutes): must be between 1 and 1440: 0"},
      {{1441, -1, 1080, 10}, "Invalid argument (sessionMinutes): must be between 1 and 1440: 1441"},
      {{50, -1, 1080, 10}, "Invalid argument (breakMinutes): must be between 0 and 1440: -1"},
      {{50, 10, 1440, 10}, "Invalid argument (studyStartMinute): must be within the day: 1440"},
      {{50, 10, 1080, 1441}, "Invalid argument (reminderMinutesBefore): must be between 0 and 1440: 1441"},
  };
  // Bound by name: clang 14, which builds the sanitizer tests, cannot capture a structured binding.
  for (const auto& [settings, expected] : failures)
    EXPECT_EQ(errorOf([&checked = settings] { checked.validate(); }), expected);
}

TEST(Copies, ClearableFieldsTellAbsentFromNone) {
  StudySession s;
  s.selfAssessment = 4;
  s.topicId = 3;
  // Passing nullopt clears the field, whereas a copying method for another field keeps it. Each
  // call returns a changed copy, so s still has its 4 in the next line.
  EXPECT_EQ(s.withSelfAssessment(std::nullopt).selfAssessment, std::nullopt);
  EXPECT_EQ(s.withStatus(SessionStatus::done).selfAssessment, 4);
  EXPECT_EQ(s.withTopicId(std::nullopt).topicId, std::nullopt);
  EXPECT_EQ(s.withStartMinute(600).topicId, 3);

  PlannerTask t;
  t.courseId = 2;
  t.completedAt = local_days{2025y / 1 / 1};
  EXPECT_EQ(t.withCourseId(std::nullopt).courseId, std::nullopt);
  EXPECT_EQ(t.withCompletedAt(std::nullopt).completedAt, std::nullopt);
  // Changing the title must not reopen a completed task.
  EXPECT_EQ(t.withTitle("x").completedAt, t.completedAt);

  Topic topic;
  topic.lastReviewedAt = local_days{2025y / 1 / 1};
  EXPECT_EQ(topic.withBox(3).lastReviewedAt, topic.lastReviewedAt);
}

}  // namespace
}  // namespace orvane
