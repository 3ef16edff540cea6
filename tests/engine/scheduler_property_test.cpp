// Rules that hold for every valid input, checked on many random ones (fixed seed).

#include <random>

#include <gtest/gtest.h>

#include "engine/scheduler.h"
#include "plan_fixture.h"

namespace orvane {
namespace {

using namespace fixture;

// Each instance starts from the same seed, so its sequence of cases repeats from run to run.
// Adding or removing a draw changes every case after it, and another compiler or standard library
// may produce different cases.
class RandomPlans {
 public:
  PlanCase next() {
    PlanCase c;
    c.today = kMonday + days{pick(0, 6)};
    c.settings = PlannerSettings{pick(1, 120), pick(0, 60), pick(0, 1439), 10};
    // 1440 is the end of the day, so the range includes a today with no room left.
    c.earliestStartMinute = pick(0, 1440);
    std::map<std::int64_t, std::int64_t> minutes;
    // About a quarter of the weekdays get no study time at all.
    for (int weekday = 1; weekday <= 7; ++weekday) minutes[weekday] = pick(0, 3) == 0 ? 0 : pick(0, 600);
    c.availability = Availability(minutes);
    const int courseCount = pick(0, 5);
    for (int id = 1; id <= courseCount; ++id) {
      // Courses may be over, running or yet to begin, and may last a single day, since the end can
      // equal the start.
      const CalendarDay start = c.today + days{pick(-30, 30)};
      c.courses.push_back(course(id, pick(1, 8), pick(1, 40) / 4.0, start, start + days{pick(0, 90)}));
      // The count is drawn once, when the loop starts. It is at most 4, so `id * 100 + i` stays
      // unique across the courses.
      for (int i = pick(0, 4); i > 0; --i)
        c.topics.push_back(topic(id * 100 + i, id, pick(0, 5),
                                 pick(0, 1) ? std::optional(c.today - days{pick(0, 20)}) : std::nullopt));
      for (int i = pick(0, 2); i > 0; --i) c.exams.push_back(exam(id, c.today + days{pick(-5, 70)}));
      for (int i = pick(0, 6); i > 0; --i)
        c.sessions.push_back(pastSession(id, c.today - days{pick(0, 14)}, pick(10, 90),
                                         pick(0, 2) ? SessionStatus::done : SessionStatus::skipped));
    }
    return c;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::mt19937 random_{20250303};
};

// The records' full stored forms, to see that the generator changed none of them.
template <typename Record>
std::vector<Json> formsOf(const std::vector<Record>& records) {
  std::vector<Json> forms;
  for (const Record& r : records) forms.push_back(r.toJson());
  return forms;
}

// The pointer leads into the case's own list and is valid only as long as that list; an unknown id
// gives nullptr.
const Course* courseOf(const PlanCase& c, std::int64_t id) {
  for (const Course& course : c.courses)
    if (course.id == id) return &course;
  return nullptr;
}

void checkPlan(const PlanCase& c, const std::vector<StudySession>& plan) {
  const PlannerSettings& settings = c.settings;
  // The distance between two starts, such as 50 + 10 = 60. It is at least 1 because a drawn
  // session lasts at least a minute, so the remainder and the division below never divide by zero.
  const std::int64_t step = settings.sessionMinutes + settings.breakMinutes;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const StudySession& s = plan[i];
    const Course* course = courseOf(c, s.courseId);
    // A failed ASSERT leaves this function only, so the caller has to look for failures itself.
    ASSERT_NE(course, nullptr);
    EXPECT_GE(s.date, course->startDate);
    EXPECT_LE(s.date, course->endDate);
    EXPECT_GE(s.date, c.today);
    // Today counts as the first day, so the plan spans at most 56 days, or eight weeks.
    EXPECT_LE(s.date, c.today + days{55});
    // The earliest start applies to today alone; later days begin at the set study time.
    const std::int64_t firstStart = s.date == c.today
                                        ? std::max(settings.studyStartMinute, c.earliestStartMinute)
                                        : settings.studyStartMinute;
    EXPECT_GE(s.startMinute, firstStart);
    // Starts lie on a grid: from 1080 with a step of 60 they can be 1080, 1140, 1200 and so on.
    EXPECT_EQ((s.startMinute - firstStart) % step, 0);
    EXPECT_LE(s.startMinute + s.durationMinutes, 1440);
    if (i > 0) {
      const StudySession& before = plan[i - 1];
      // The order is strict, so two sessions can never share a day and a start.
      EXPECT_TRUE(before.date < s.date || (before.date == s.date && before.startMinute < s.startMinute));
    }
  }
  for (CalendarDay day = c.today; day <= c.today + days{55}; day += days{1}) {
    // The last session of a day needs no break after it, hence the added break: with 120 minutes,
    // (120 + 10) / 60 gives 2 sessions, which take 50 + 10 + 50 = 110 minutes. A day without study
    // time gives 0, since a break alone is shorter than a step.
    const std::int64_t slotsAtMost = (c.availability.minutesOn(day) + settings.breakMinutes) / step;
    EXPECT_LE(static_cast<std::int64_t>(on(plan, day).size()), slotsAtMost);
  }
}

TEST(GeneratePlanProperties, HoldForRandomValidInputs) {
  RandomPlans random;
  std::size_t planned = 0;
  for (int run = 0; run < 300; ++run) {
    const PlanCase c = random.next();
    // The forms are taken before planning because the generator works on views of these very
    // lists, where a change would otherwise go unnoticed.
    const auto courses = formsOf(c.courses);
    const auto exams = formsOf(c.exams);
    const auto topics = formsOf(c.topics);
    const auto sessions = formsOf(c.sessions);
    const auto plan = c.plan();
    planned += plan.size();
    SCOPED_TRACE("run " + std::to_string(run));
    checkPlan(c, plan);
    EXPECT_EQ(formsOf(c.courses), courses);
    EXPECT_EQ(formsOf(c.exams), exams);
    EXPECT_EQ(formsOf(c.topics), topics);
    EXPECT_EQ(formsOf(c.sessions), sessions);
    // Stops at the first case that breaks a rule, so the report shows one run rather than
    // hundreds.
    if (HasFailure()) return;
  }
  EXPECT_GT(planned, 0u);  // the inputs do exercise the rules
}

}  // namespace
}  // namespace orvane
