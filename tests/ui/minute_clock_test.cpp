/*
 * Tests MinuteClock against a time the test moves by hand: the clock reads `now` through a
 * function, so minutes, midnight and clock jumps need no real waiting. Each step changes `now`,
 * calls catchUp() or resume(), and then looks at the two signals and at the timer set for the next
 * minute. The last test checks that the real window pauses the clock while minimised.
 */
#include "ui/minute_clock.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "window_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ui::MinuteClock;

// 30 seconds before a new minute and 90 before midnight, so small steps reach both kinds of
// change.
const LocalDateTime kStart = LocalDateTime{local_days{year{2026} / 3 / 11}} + 23h + 58min + 30s;

struct ClockFixture {
  LocalDateTime now = kStart;
  // Declared after `now`, which its function reads, and before the spies, which connect to it.
  MinuteClock clock{[this] { return now; }};
  QSignalSpy minutes{&clock, &MinuteClock::minuteChanged};
  QSignalSpy days{&clock, &MinuteClock::dayChanged};

  // What the clock announced since the last look: "minute", "day" or "".
  std::string announced() {
    // A new day is announced by dayChanged alone, without minuteChanged beside it; the check below
    // holds the clock to that.
    const std::string what = days.count() ? "day" : minutes.count() ? "minute" : "";
    EXPECT_LE(minutes.count() + days.count(), 1) << "one announcement per catch-up";
    minutes.clear();
    days.clear();
    return what;
  }
};

TEST(MinuteClock, WaitsForTheNextMinuteBoundaryAndNoLonger) {
  ClockFixture f;
  EXPECT_TRUE(f.clock.timer().isActive());
  EXPECT_TRUE(f.clock.timer().isSingleShot());
  // 30 s to 23:59, and a hair past it so that the tick reads the new minute.
  EXPECT_GE(f.clock.timer().interval(), 30'000);
  EXPECT_LT(f.clock.timer().interval(), 30'100);
  f.now += 30s;
  f.clock.catchUp();
  EXPECT_EQ(f.announced(), "minute");
  EXPECT_GE(f.clock.timer().interval(), 60'000);
  EXPECT_LT(f.clock.timer().interval(), 60'100);
}

TEST(MinuteClock, AnnouncesEachChangeOnceAcrossMinutesMidnightAndJumps) {
  struct Step {
    const char* what;
    duration<double> by;
    const char* announced;
  };
  // The steps add up from 23:58:30: 23:58:40, 23:59:10, unchanged, 00:00:10 the next day,
  // 00:05:10, 00:02:10, 23:02:10 the day before, 02:02:10 and 01:32:10.
  const Step steps[] = {
      {"within the same minute", 10s, ""},
      {"to the next minute", 30s, "minute"},
      {"a tick early finds the old minute", 0s, ""},
      {"past midnight", 60s, "day"},
      {"several minutes missed", 5min, "minute"},
      {"a clock set back within the day", -3min, "minute"},
      {"a clock set back to yesterday", -1h, "day"},
      {"a new time zone three hours ahead", 3h, "day"},
      {"a new time zone half an hour back", -30min, "minute"},
  };
  ClockFixture f;
  for (const Step& step : steps) {
    f.now += duration_cast<microseconds>(step.by);
    f.clock.catchUp();
    EXPECT_EQ(f.announced(), step.announced) << step.what;
    EXPECT_TRUE(f.clock.timer().isActive()) << step.what;
    EXPECT_LE(f.clock.timer().interval(), 60'100) << step.what;
  }
}

TEST(MinuteClock, PausedItDoesNothingAndCatchesUpOnceWhenResumed) {
  ClockFixture f;
  f.clock.pause();
  EXPECT_FALSE(f.clock.timer().isActive());
  // It is now 01:58:30 the next day, so resuming owes one "day", however many minutes were missed.
  f.now += 2h;
  f.clock.catchUp();  // a jump of the wall clock while paused
  EXPECT_EQ(f.announced(), "");
  EXPECT_FALSE(f.clock.timer().isActive());
  f.clock.resume();
  EXPECT_EQ(f.announced(), "day");
  EXPECT_TRUE(f.clock.timer().isActive());
  f.clock.resume();
  EXPECT_EQ(f.announced(), "") << "resuming a running clock announces nothing";
}

TEST(MinuteClock, TheWindowPausesItWhileMinimised) {
  testing::WindowFixture f;
  ui::MinuteClock& clock = f.scope->minuteClock();
  QSignalSpy minutes(&clock, &MinuteClock::minuteChanged);
  f.window->showMinimized();
  // The window system may report the new state later, so the test waits for it.
  ASSERT_TRUE(testing::waitUntil([&] { return clock.isPaused(); }));
  EXPECT_FALSE(clock.timer().isActive());
  f.harness.now += 1min;
  f.window->showNormal();
  ASSERT_TRUE(testing::waitUntil([&] { return !clock.isPaused(); }));
  EXPECT_EQ(minutes.count(), 1) << "one catch-up on restore";
  EXPECT_TRUE(clock.timer().isActive());
}

}  // namespace
}  // namespace orvane
