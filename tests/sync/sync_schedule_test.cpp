// When the rounds run, on a clock of the test's own.

#include <gtest/gtest.h>

#include "sync/sync_schedule.h"

namespace orvane {
namespace {

using namespace std::chrono;
using Moment = SyncSchedule::Moment;

// No test here reads the real clock: each moment is this one plus an offset, so expected times can
// be compared exactly.
const Moment kStart{hours{1000}};

TEST(SyncScheduleTest, ChangesCloseTogetherGoAsOneRoundAndQuietTimeWaitsForThePeriod) {
  SyncSchedule schedule(kStart);
  EXPECT_EQ(schedule.nextRound(), kStart);
  schedule.finished(kStart, std::nullopt);
  EXPECT_EQ(schedule.nextRound(), kStart + minutes{15});
  schedule.changed(kStart + seconds{60});
  schedule.changed(kStart + seconds{63});  // within the first change's wait: the same round
  // The wait counts from the first change: 60 + 5 = 65 seconds. Counted from the second it would
  // be 68, and a steady run of changes could put the round off again and again.
  EXPECT_EQ(schedule.nextRound(), kStart + seconds{65});
}

TEST(SyncScheduleTest, AnUnreachableServerIsTriedLaterAndLaterUpToThePeriod) {
  SyncSchedule schedule(kStart);
  // The delay doubles with each failure in a row. After 480 seconds the next doubling would be
  // 960, which is over the period, so it is cut to 15 minutes (900 seconds) and stays there.
  const seconds expected[] = {seconds{30},  seconds{60}, seconds{120}, seconds{240},
                              seconds{480}, minutes{15}, minutes{15}};
  for (const seconds delay : expected) {
    // The clock jumps straight to the due moment, so each pass is one more failure in the same
    // row.
    const Moment now = *schedule.nextRound();
    schedule.finished(now, SyncProblem::unreachable);
    EXPECT_EQ(*schedule.nextRound() - now, delay);
    // A change meanwhile does not bring the retry forward.
    schedule.changed(now + seconds{1});
    EXPECT_EQ(*schedule.nextRound() - now, delay);
  }
  // One good round clears the count.
  schedule.finished(*schedule.nextRound(), std::nullopt);
  EXPECT_EQ(schedule.failures(), 0);
}

TEST(SyncScheduleTest, ARefusedPasswordOrAGoneCalendarWaitsForTheStudent) {
  for (const SyncProblem fault : {SyncProblem::wrongPassword, SyncProblem::calendarGone}) {
    SyncSchedule schedule(kStart);
    schedule.finished(kStart, fault);
    // Unlike after an ordinary round, a change sets no time here; the schedule stays empty until
    // resumed().
    schedule.changed(kStart + seconds{10});
    EXPECT_FALSE(schedule.nextRound()) << static_cast<int>(fault);
    schedule.resumed(kStart + minutes{2});
    EXPECT_EQ(schedule.nextRound(), kStart + minutes{2});
  }
}

TEST(SyncScheduleTest, AFaultOfOneRoundLeavesTheNextAtItsTime) {
  for (const SyncProblem fault : {SyncProblem::forbidden, SyncProblem::quotaFull, SyncProblem::badAnswer}) {
    SyncSchedule schedule(kStart);
    schedule.finished(kStart, fault);
    EXPECT_EQ(schedule.nextRound(), kStart + minutes{15}) << static_cast<int>(fault);
  }
}

}  // namespace
}  // namespace orvane
