// One full week of two courses, worked out by hand from the rules, session by session.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scheduler.h"
#include "plan_fixture.h"

namespace orvane {
namespace {

using namespace fixture;
using ::testing::ElementsAre;

std::string describe(const StudySession& s) {
  return toDateText(s.date).substr(0, 10) + " " + std::to_string(s.startMinute) + " course " +
         std::to_string(s.courseId) + " " + std::string(nameOf(s.type)) + " topic " +
         (s.topicId ? std::to_string(*s.topicId) : "none");
}

TEST(GeneratePlanWeek, TwoCoursesWithAnExamOnSaturday) {
  // Algebra (6 credits, 3 h) and Biology (4 credits, 2 h) with an exam on Saturday 8 March, so
  // Biology reviews on Wednesday and Friday. Its topic 21 sits in box 2, last reviewed on Saturday 1.
  PlanCase c{
      .courses = {course(1, 6, 3), course(2, 4, 2)},
      .exams = {exam(2, local_days{2025y / March / 8})},
      .topics = {topic(11, 1), topic(12, 1), topic(21, 2, 2, local_days{2025y / March / 1}), topic(22, 2)},
      .availability = Availability({{1, 120}, {2, 120}, {3, 120}, {4, 120}, {5, 120}, {6, 60}, {7, 0}}),
      .earliestStartMinute = 600};
  std::vector<std::string> planned;
  for (const StudySession& s : c.plan())
    if (s.date <= local_days{2025y / March / 10}) planned.push_back(describe(s));

  EXPECT_THAT(planned,
              ElementsAre(
                  // Monday: Biology's exam is five days off (urgency 0.8), so it goes first.
                  "2025-03-03 1080 course 2 study topic 22", "2025-03-03 1140 course 1 study topic 11",
                  // Due today all: 22 beats 21 by its smaller box, 11 beats the unseen 12 by list order.
                  "2025-03-04 1080 course 2 study topic 22", "2025-03-04 1140 course 1 study topic 11",
                  // The review spends Biology's last 20 minutes; Algebra is then alone.
                  "2025-03-05 1080 course 2 review topic 21", "2025-03-05 1140 course 1 study topic 11",
                  // Algebra's last 30 minutes; then no course needs time this week.
                  "2025-03-06 1080 course 1 study topic 11",
                  // The review a day before the exam, with no need left.
                  "2025-03-07 1080 course 2 review topic 22",
                  // Saturday and Sunday stay empty; Monday brings a fresh week.
                  "2025-03-10 1080 course 1 study topic 11", "2025-03-10 1140 course 2 study topic 22"));
}

}  // namespace
}  // namespace orvane
