/*
 * Checks the list that plannedRemindersOf builds from a loaded AppState and an instant taken as
 * now. The fixture fills the database, each test sets its preferences and only then calls
 * h.load(), and the reminders are compared as lines of local time and title.
 */
#include "reminders/reminder_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::makeTask;

// What the window's service and the agent both schedule, and `orvane reminders` lists.
class PlannedRemindersOfStateTest : public ::testing::Test {
 protected:
  PlannedRemindersOfStateTest() : h(kToday + hours{14}) {
    const std::int64_t course = h.db->insertCourse(makeCourse("Algebra"));
    // Tomorrow's session is inserted first, so the order expected below is not the order of
    // insertion.
    h.db->insertSessions(
        {makeSession(course, kToday + days{1}, 9 * 60), makeSession(course, kToday, 18 * 60)});
    PlannerTask task = makeTask("Lab report", kToday + hours{20});
    // Reminded at the due time, 20:00, which puts the task between the two sessions' reminders at
    // 17:50 today and 08:50 tomorrow.
    task.reminderMinutesBefore = 0;
    h.db->insertTask(task);
  }

  std::vector<std::string> titles(const std::vector<Reminder>& plan) const {
    std::vector<std::string> result;
    for (const Reminder& r : plan)
      result.push_back(toDateText(localTimeOf(r.at)) + " " + r.notification.title);
    return result;
  }

  testing::StateHarness h;
};

TEST_F(PlannedRemindersOfStateTest, SessionsAndTasksTogetherEarliestFirstInTheStoredLanguage) {
  h.preferences.setString("language_code", "es");
  const AppState& state = h.load();

  EXPECT_THAT(titles(plannedRemindersOf(state, instantOf(h.now))),
              ElementsAre("2025-03-07T17:50:00.000 Hora de estudiar: Algebra",
                          "2025-03-07T20:00:00.000 Tarea pendiente: Lab report",
                          "2025-03-08T08:50:00.000 Hora de estudiar: Algebra"));
}

TEST_F(PlannedRemindersOfStateTest, NoneWhenNotificationsAreOff) {
  // Has to be stored before h.load(), as the state is built from the preferences.
  h.preferences.setBool("notifications_enabled", false);

  EXPECT_THAT(plannedRemindersOf(h.load(), instantOf(h.now)), IsEmpty());
}

}  // namespace
}  // namespace orvane
