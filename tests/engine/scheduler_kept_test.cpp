// Planning around the sessions the student placed by hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scheduler.h"
#include "plan_fixture.h"

namespace orvane {
namespace {

using namespace fixture;
using ::testing::ElementsAreArray;

// The first nine days of a plan, one entry per session: day from Monday, start, course.
std::vector<std::string> firstDays(const std::vector<StudySession>& plan) {
  // Order is kept as the plan gives it, and the expected lists are matched in order, so a session
  // in the wrong place fails a case just as a missing one does.
  std::vector<std::string> result;
  // Only the far end is cut off, at the second Tuesday (day 8). A session planned before Monday
  // would still be listed, as "d-1 ...", and fail the case.
  for (const StudySession& s : plan)
    if (s.date <= kMonday + days{8})
      result.push_back("d" + std::to_string((s.date - kMonday).count()) + " " +
                       std::to_string(s.startMinute) + " c" + std::to_string(s.courseId));
  return result;
}

// `expected` lists just the newly planned sessions. The kept ones are input and must not come
// back. With 150 minutes a week and 50 kept on Monday at 18:00, 100 remain: Monday 19:00 and
// Tuesday 18:00.
struct KeptCase {
  const char* name;
  // Owns the lists that the generator's input views, so it has to outlive the call to plan().
  PlanCase input;
  std::vector<std::string> expected;
};

// Defaults: two slots a day, 18:00 and 19:00. Course 1 alone with 2.5 hours plans Monday 18:00 and
// 19:00, Tuesday 18:00, and the same from the next Monday.
const std::vector<KeptCase> kCases = {
    {"nothing placed plans as ever",
     {.courses = {course(1, 3, 2.5)}},
     {"d0 1080 c1", "d0 1140 c1", "d1 1080 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
    {"a kept session holds the slot the plan would have used, and its minutes count",
     {.courses = {course(1, 3, 2.5)}, .sessions = {placedSession(1, kMonday, 1080)}},
     {"d0 1140 c1", "d1 1080 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
    {"one lying across two slots holds both",
     {.courses = {course(1, 3, 2.5)}, .sessions = {placedSession(1, kMonday, 1100, 60)}},
     {"d1 1080 c1", "d1 1140 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
    {"one outside the slots holds none, yet counts toward the week",
     {.courses = {course(1, 3, 2.5)}, .sessions = {placedSession(1, kMonday, 600)}},
     {"d0 1080 c1", "d0 1140 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
    {"kept sessions that cover a course's week leave it out until the next Monday",
     {.courses = {course(1, 3, 2.5), course(2, 3, 1)},
      .sessions = {placedSession(1, kMonday + days{2}, 600, 100), placedSession(1, kMonday + days{3}, 600)}},
     {"d0 1080 c2", "d0 1140 c2", "d7 1080 c1", "d7 1140 c2", "d8 1080 c1", "d8 1140 c2"}},
    {"one on a day without study time still counts toward the week",
     {.courses = {course(1, 3, 2.5)},
      .availability = Availability({{1, 120}, {2, 120}, {3, 120}, {4, 120}, {5, 120}, {6, 120}, {7, 0}}),
      .sessions = {placedSession(1, kMonday + days{6}, 1080)}},
     {"d0 1080 c1", "d0 1140 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
    {"a kept session of another course holds its slot all the same",
     {.courses = {course(1, 3, 2.5)}, .sessions = {placedSession(9, kMonday, 1140)}},
     {"d0 1080 c1", "d1 1080 c1", "d1 1140 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
    {"only planned sessions from today on are kept: a past one and a done one are not",
     {.courses = {course(1, 3, 2.5)},
      .today = kMonday + days{1},
      .sessions = {placedSession(1, kMonday, 1080),
                   placedSession(1, kMonday + days{1}, 1080).withStatus(SessionStatus::skipped)}},
     {"d1 1080 c1", "d1 1140 c1", "d2 1080 c1", "d7 1080 c1", "d7 1140 c1", "d8 1080 c1"}},
};

TEST(GeneratePlanKept, PlansAroundTheSessionsTheStudentPlaced) {
  for (const KeptCase& c : kCases) {
    const auto plan = c.input.plan();
    EXPECT_THAT(firstDays(plan), ElementsAreArray(c.expected)) << c.name;
    // Looks at the whole plan, not just its first nine days: a generated session must never carry
    // the mark of a hand-placed one, or the next planning would keep it.
    for (const StudySession& s : plan) EXPECT_FALSE(s.placedByHand) << c.name;
  }
}

// Starts from one session that is kept and then changes one condition at a time, so each refusal
// can be put down to that condition alone.
TEST(GeneratePlanKept, KeepsOnlyPlannedSessionsPlacedByHandFromTheFirstDayOn) {
  const StudySession placed = placedSession(1, kMonday, 1080);
  // The first day itself counts: a session dated on it is kept.
  EXPECT_TRUE(keptByPlanning(placed, kMonday));
  // With Tuesday as the first day, the same Monday session is already past.
  EXPECT_FALSE(keptByPlanning(placed, kMonday + days{1}));
  // `placed` is const, so the with... calls leave it as it was and the next check starts from the
  // same session.
  EXPECT_FALSE(keptByPlanning(placed.withPlacedByHand(false), kMonday));
  EXPECT_FALSE(keptByPlanning(placed.withStatus(SessionStatus::done), kMonday));
}

}  // namespace
}  // namespace orvane
