/*
 * Drives the study countdown by calling tick() directly, with no clock, so minutes of study pass
 * in an instant and each event can be pinned to an exact tick. A tick takes one second off the
 * time left, or whatever remains if that is less. Most countdown tests use tickUntilEvent, which
 * goes on from where the timer stands, so successive calls on one timer measure the gaps between
 * events. The remaining tests cover the rounding of durations to minutes and the choice of the
 * course that follows a session.
 */
#include "engine/study_timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Event = StudyTimerEvent;

// Ticks until the first event and returns how many ticks that took, with the events.
std::pair<int, std::vector<Event>> tickUntilEvent(StudyTimerController& timer, int limit) {
  // Counting starts at 1, so the result includes the tick that raised the event.
  for (int ticks = 1; ticks <= limit; ++ticks)
    if (auto events = timer.tick(); !events.empty()) return {ticks, events};
  // No event within the limit gives an empty list, which cannot equal an expected pair that holds
  // an event.
  return {limit, {}};
}

TEST(StudyTimer, WarnsAtFiveMinutesLeftThenFinishes) {
  StudyTimerController timer(minutes{25});
  // 25 minutes are 1500 seconds, and 1200 ticks leave 300. The next 300 ticks then end the
  // countdown.
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(1200, std::vector{Event::fiveMinuteWarning}));
  EXPECT_EQ(timer.remaining(), minutes{5});
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(300, std::vector{Event::finished}));
  EXPECT_TRUE(timer.isFinished());
  // The finish is reported once; later ticks raise nothing and leave the time at zero.
  for (int i = 0; i < 10; ++i) EXPECT_THAT(timer.tick(), IsEmpty());
  EXPECT_EQ(timer.remaining(), seconds{0});
}

TEST(StudyTimer, WarnsOnlyForSessionsLongerThanFiveMinutes) {
  StudyTimerController six(minutes{6});
  EXPECT_EQ(tickUntilEvent(six, 5000).first, 60);

  // The first tick goes from 300.5 to 299.5 seconds and never lands on 300, so the warning must
  // come from passing the mark, not from equalling it.
  StudyTimerController justOver(minutes{5} + milliseconds{500});
  EXPECT_THAT(justOver.tick(), ElementsAre(Event::fiveMinuteWarning));

  // Starting exactly on the mark does not pass it, so the first event is the finish.
  StudyTimerController five(minutes{5});
  EXPECT_EQ(tickUntilEvent(five, 5000), std::pair(300, std::vector{Event::finished}));

  StudyTimerController one(minutes{1});
  EXPECT_EQ(tickUntilEvent(one, 5000), std::pair(60, std::vector{Event::finished}));
  EXPECT_THAT(one.tick(), IsEmpty());
}

TEST(StudyTimer, NeverGoesBelowZero) {
  StudyTimerController fraction(milliseconds{1500});
  // 1.5 seconds take two ticks: the first leaves 500 ms, the second takes just those.
  EXPECT_THAT(fraction.tick(), IsEmpty());
  EXPECT_EQ(fraction.remaining(), milliseconds{500});
  EXPECT_THAT(fraction.tick(), ElementsAre(Event::finished));
  EXPECT_EQ(fraction.remaining(), microseconds{0});

  // A zero length counts as finished from the start, yet the first tick still reports it.
  StudyTimerController empty(seconds{0});
  EXPECT_TRUE(empty.isFinished());
  EXPECT_THAT(empty.tick(), ElementsAre(Event::finished));
}

TEST(StudyTimer, AnExtensionWarnsAgainWhenTheTimeLeftIsDownToFiveMinutesOnceMore) {
  StudyTimerController timer(minutes{6});
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(60, std::vector{Event::fiveMinuteWarning}));
  // 300 seconds left plus 300 make 600, so the mark is passed again after another 300 ticks. The
  // focused time is 60 + 300 + 300 seconds, or 11 minutes.
  timer.extend(minutes{5});
  EXPECT_EQ(timer.remaining(), minutes{10});
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(300, std::vector{Event::fiveMinuteWarning}));
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(300, std::vector{Event::finished}));
  EXPECT_EQ(timer.focused(), minutes{11});
}

TEST(StudyTimer, AnExtensionThatLeavesFiveMinutesOrLessDoesNotWarnTwice) {
  StudyTimerController timer(minutes{6});
  tickUntilEvent(timer, 5000);
  // After 60 ticks to the warning, these 240 leave 60 seconds.
  for (int i = 0; i < 240; ++i) timer.tick();
  timer.extend(minutes{1});  // 2 minutes left: already inside the warning's five minutes
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(120, std::vector{Event::finished}));
}

TEST(StudyTimer, AShortSessionExtendedPastFiveMinutesWarnsToo) {
  StudyTimerController timer(minutes{3});
  // 180 + 300 = 480 seconds, which puts the mark 180 ticks away although the session began below
  // it.
  timer.extend(minutes{5});
  EXPECT_EQ(tickUntilEvent(timer, 5000), std::pair(180, std::vector{Event::fiveMinuteWarning}));
}

TEST(StudyTimer, AFinishedCountdownCannotBeExtended) {
  StudyTimerController timer(seconds{1});
  EXPECT_THAT(timer.tick(), ElementsAre(Event::finished));
  // Has no effect once the countdown has finished: no time is added and no second finish follows.
  timer.extend(minutes{5});
  EXPECT_TRUE(timer.isFinished());
  EXPECT_THAT(timer.tick(), IsEmpty());
}

TEST(StudyTimer, CountsTheFocusedTimeTickByTick) {
  StudyTimerController timer(milliseconds{2500});
  EXPECT_EQ(timer.focused(), seconds{0});
  timer.tick();
  EXPECT_EQ(timer.focused(), seconds{1});
  timer.tick();
  // The third tick adds the last half second and the fourth adds nothing, so the focused time
  // stops at the length of the session.
  timer.tick();
  timer.tick();
  EXPECT_EQ(timer.focused(), milliseconds{2500});
}

// Fractions of a second are dropped before rounding up: 240.9 seconds count as 240 and give 4,
// while 241 give 5. For the same reason 0.9 seconds give 0.
TEST(MinutesCeil, RoundsWholeSecondsUpToMinutes) {
  const struct {
    microseconds duration;
    std::int64_t minutes;
  } cases[] = {{seconds{300}, 5}, {seconds{299}, 5}, {seconds{241}, 5},          {seconds{240}, 4},
               {seconds{59}, 1},  {seconds{0}, 0},   {milliseconds{240'900}, 4}, {milliseconds{900}, 0}};
  for (const auto& c : cases) EXPECT_EQ(minutesCeil(c.duration), c.minutes) << c.duration.count() << " µs";
}

// The date keeps its default, so the sessions of a case differ just in id, course and time.
StudySession sessionAt(std::int64_t id, std::int64_t courseId, std::int64_t start, std::int64_t length = 50) {
  StudySession s;
  s.id = id;
  s.courseId = courseId;
  s.startMinute = start;
  s.durationMinutes = length;
  return s;
}

Course named(std::int64_t id, std::string name) {
  Course c;
  c.id = id;
  c.name = std::move(name);
  return c;
}

TEST(NextCourseNameAfter, NamesTheCourseOfTheFirstSessionStartingAfterThisOneEnds) {
  const std::vector<Course> courses{named(1, "Algebra"), named(2, "Biology"), named(3, "Chemistry")};
  // 550 + 50 = 600: a start at 600 is next, one at 595 overlaps.
  const StudySession current = sessionAt(10, 1, 550);  // 9:10 to 10:00
  const struct {
    const char* what;
    std::vector<StudySession> day;
    std::optional<std::string> expected;
  } cases[] = {
      {"starts right at the end", {current, sessionAt(11, 2, 600)}, "Biology"},
      {"the earliest of the later ones", {sessionAt(12, 3, 700), current, sessionAt(11, 2, 660)}, "Biology"},
      {"equal starts: the first listed", {sessionAt(12, 3, 700), sessionAt(11, 2, 700)}, "Chemistry"},
      {"overlapping is not next", {current, sessionAt(11, 2, 595)}, std::nullopt},
      {"earlier is not next", {sessionAt(11, 2, 400), current}, std::nullopt},
      {"the session itself is skipped by id", {sessionAt(10, 2, 800)}, std::nullopt},
      {"a deleted course has no name", {sessionAt(11, 9, 600)}, std::nullopt},
      {"nothing else that day", {current}, std::nullopt},
  };
  // The entry with id 10 is passed over although its course and start differ from those of
  // `current`: the id alone decides. Course 9 is not in `courses`, so its session yields no name.
  for (const auto& c : cases) EXPECT_EQ(nextCourseNameAfter(courses, current, c.day), c.expected) << c.what;
}

}  // namespace
}  // namespace orvane
