/*
 * Runs setUpRemindersAtStart on a state loaded from a filled database and looks at the syncs a
 * recording service receives. One sync is expected with the sessions still ahead, the tasks and
 * the stored language, and none when notifications are off.
 */
#include "reminders/reminders_at_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::makeTask;
using testing::RecordingReminders;
using ::testing::SizeIs;

class RemindersAtStartTest : public ::testing::Test {
 protected:
  RemindersAtStartTest() : h(kToday + hours{14}) {
    const std::int64_t course = h.db->insertCourse(makeCourse("Algebra"));
    // At 14:00 the 18:00 session is still ahead and the 09:00 one is past, so only one of the two
    // may reach the service.
    h.db->insertSessions({makeSession(course, kToday, 18 * 60), makeSession(course, kToday, 9 * 60)});
    PlannerTask task = makeTask("Lab report", kToday + days{1} + hours{9});
    task.reminderMinutesBefore = 60;
    h.db->insertTask(task);
  }

  testing::StateHarness h;
  RecordingReminders reminders;
};

TEST_F(RemindersAtStartTest, SavedPlanAndTasksAreScheduledInTheStoredLanguage) {
  h.preferences.setString("language_code", "es");
  const AppState& state = h.load(&reminders);
  ASSERT_TRUE(reminders.syncs.empty());  // loading alone schedules nothing

  setUpRemindersAtStart(state, reminders);

  ASSERT_THAT(reminders.syncs, SizeIs(1));
  EXPECT_EQ(reminders.syncs[0].language, "es");
  EXPECT_THAT(reminders.syncs[0].sessions, SizeIs(1));  // this morning's session is past
  EXPECT_THAT(reminders.syncs[0].tasks, SizeIs(1));
}

TEST_F(RemindersAtStartTest, NothingWhenNotificationsAreOff) {
  // Stored before loading, because the state takes the setting from the preferences.
  h.preferences.setBool("notifications_enabled", false);
  const AppState& state = h.load(&reminders);

  setUpRemindersAtStart(state, reminders);

  EXPECT_TRUE(reminders.syncs.empty());
}

TEST_F(RemindersAtStartTest, FailingServiceDoesNotStopTheStart) {
  const AppState& state = h.load(&reminders);
  // Switched on after loading, so the failure can only be met in the call under test, which has to
  // swallow it.
  reminders.failing = true;

  EXPECT_NO_THROW(setUpRemindersAtStart(state, reminders));
}

}  // namespace
}  // namespace orvane
