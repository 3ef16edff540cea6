/*
 * Places a ReminderGate between AppState and a recording service and counts the syncs that get
 * through. The state is loaded with the gate as its receiver, so every change reaches the gate
 * first. fire() syncs the current data at once and lets later changes pass; standDown() sends one
 * empty sync and holds them back again.
 */
#include "reminders/reminder_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::IsEmpty;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::RecordingReminders;
using ::testing::SizeIs;

// The window's side of the hand-over: it schedules only while no agent does.
class ReminderGateTest : public ::testing::Test {
 protected:
  ReminderGateTest() : h(kToday + hours{14}) {
    course = h.db->insertCourse(makeCourse("Algebra"));
    h.db->insertSessions({makeSession(course, kToday, 18 * 60)});
  }

  std::int64_t course = 0;
  testing::StateHarness h;
  RecordingReminders service;
  // Built from service, so it has to stay declared after it.
  ReminderGate gate{service};
};

TEST_F(ReminderGateTest, HoldsBackUntilTheWindowFiresThenPassesEverySync) {
  AppState& state = h.load(&gate);
  state.addCourse(makeCourse("Physics"));
  EXPECT_THAT(service.syncs, IsEmpty());

  gate.fire(state);  // what the state asks for now, at once
  ASSERT_THAT(service.syncs, SizeIs(1));
  EXPECT_THAT(service.syncs[0].sessions, SizeIs(1));
  state.addTask(testing::makeTask("Essay", LocalDateTime{kToday} + hours{20}));
  EXPECT_THAT(service.syncs, SizeIs(2));
}

TEST_F(ReminderGateTest, StandingDownWithdrawsEverythingAndTakingOverSchedulesTheCurrentData) {
  AppState& state = h.load(&gate);
  gate.fire(state);

  gate.standDown();
  ASSERT_THAT(service.syncs, SizeIs(2));
  EXPECT_THAT(service.syncs.back().sessions, IsEmpty());
  state.addCourse(makeCourse("Physics"));  // written while the agent fires
  EXPECT_THAT(service.syncs, SizeIs(2));

  // The 18:00 session is past by 19:00, so the sync on firing again carries no session.
  h.now = kToday + hours{19};  // the agent showed this evening's reminder and ended
  gate.fire(state);
  ASSERT_THAT(service.syncs, SizeIs(3));
  EXPECT_THAT(service.syncs.back().sessions, IsEmpty()) << "no reminder shown twice";
  gate.standDown();
  gate.standDown();
  // The four are two firings and two withdrawals; the second standDown in a row adds none.
  EXPECT_THAT(service.syncs, SizeIs(4)) << "standing down twice withdraws once";
}

}  // namespace
}  // namespace orvane
