/*
 * Checks the texts the focus timer shows in English and Spanish, how it counts elapsed time, and
 * which clock it reads. The text tests call free functions with a catalogue built on the spot, so
 * they share no state. The counting test feeds one counter a series of readings whose order
 * matters, since each result depends on what the earlier calls have already counted.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "i18n/catalogue.h"

#include "screens/timer/elapsed_seconds.h"
#include "screens/timer/timer_rules.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;

TEST(TimerRules, CountdownDigits) {
  // Minutes are not carried into hours, so 100 minutes reads 100:00. A part of a second is
  // dropped, not rounded: 59,999 ms still shows 00:59.
  const std::pair<microseconds, const char*> cases[] = {
      {minutes{25}, "25:00"},     {seconds{59}, "00:59"},          {minutes{100}, "100:00"},
      {microseconds{0}, "00:00"}, {milliseconds{59'999}, "00:59"}, {minutes{9} + seconds{5}, "09:05"},
  };
  for (const auto& [remaining, shown] : cases)
    EXPECT_EQ(formatCountdown(remaining), shown) << remaining.count();
}

TEST(TimerRules, WarningWithAndWithoutANextSession) {
  // With nothing to follow, the course name stays out of the text and the second line is empty;
  // the joined message then has no trailing line break.
  const TimerWarning alone = timerWarning(Catalogue("en"), "Algebra", 5, std::nullopt);
  EXPECT_EQ(alone.first, "5 min left");
  EXPECT_TRUE(alone.second.empty());
  EXPECT_EQ(warningMessage(alone), "5 min left");

  const TimerWarning followed = timerWarning(Catalogue("en"), "Algebra", 5, std::string("Physics"));
  EXPECT_EQ(followed.first, "Algebra — 5 min left");
  EXPECT_EQ(followed.second, "Next up: Physics");
  EXPECT_EQ(warningMessage(followed), "Algebra — 5 min left\nNext up: Physics");

  EXPECT_EQ(timerWarning(Catalogue("es"), "Álgebra", 4, std::nullopt).first, "Quedan 4 min");
  const TimerWarning spanish = timerWarning(Catalogue("es"), "Álgebra", 5, std::string("Física"));
  EXPECT_EQ(spanish.first, "Álgebra: quedan 5 min");
  EXPECT_EQ(spanish.second, "A continuación: Física");
}

TEST(TimerRules, CourseNamesAreWrittenAsTyped) {
  // A name may look like a placeholder. Filling in the minutes after the name, in the same text,
  // would turn "Week {m}" into "Week 5".
  EXPECT_EQ(timerWarning(Catalogue("en"), "Week {m}", 5, std::string("{next}")).first,
            "Week {m} — 5 min left");
  EXPECT_EQ(timerWarning(Catalogue("en"), "A", 5, std::string("{next}")).second, "Next up: {next}");
}

TEST(TimerRules, CompletionNotification) {
  EXPECT_EQ(completionTitle(Catalogue("en")), "Session complete");
  EXPECT_EQ(completionBody(Catalogue("en"), "Algebra"), "Algebra — log your recall");
  EXPECT_EQ(completionTitle(Catalogue("es")), "Sesión completada");
  EXPECT_EQ(completionBody(Catalogue("es"), "Álgebra"), "Álgebra: registra cuánto has recordado");
}

TEST(ElapsedSeconds, CountsWholeSecondsAndKeepsTheFraction) {
  const platform::SuspendAwareClock::time_point start{};
  ElapsedSeconds elapsed(start);
  EXPECT_EQ(elapsed.take(start + milliseconds{999}), 0);
  EXPECT_EQ(elapsed.take(start + milliseconds{1'400}), 1);
  // The 400 ms left over make the next second come at 2.0 s, not at 2.4 s.
  EXPECT_EQ(elapsed.take(start + milliseconds{2'000}), 1);
  // One reading may cover many seconds: 602 s less the 2 s already counted gives 600.
  EXPECT_EQ(elapsed.take(start + minutes{10} + seconds{2}), 600);
  EXPECT_EQ(elapsed.take(start), 0);  // a clock that went back
  // The backward reading must not move the reference point: 603 s less 602 s is 1, whereas
  // counting from the start again would give 603.
  EXPECT_EQ(elapsed.take(start + minutes{10} + seconds{3}), 1);
}

TEST(ElapsedSeconds, TheTimersClockIsTheOneThatCountsSuspendedTime) {
  // Linux's steady clock stops in suspend; the boot-time clock does not. They part after the first
  // suspend, so a reading between two boot-time readings shows which one the timer uses.
  const auto bootTime = [] {
    timespec reading{};
    clock_gettime(CLOCK_BOOTTIME, &reading);
    return seconds{reading.tv_sec} + nanoseconds{reading.tv_nsec};
  };
  const nanoseconds before = bootTime();
  const nanoseconds read = platform::SuspendAwareClock::now().time_since_epoch();
  const nanoseconds after = bootTime();
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

}  // namespace
}  // namespace orvane::screens
