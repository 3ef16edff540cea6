/*
 * Checks that an open window takes in changes made to its data by another program. The fixture
 * holds an AppState with its database, and a follower that watches the data directory for it,
 * while the tests change the same data through the command line or a second connection. Changes
 * arrive when Qt's event loop runs or the window is activated, and a listener counts how often the
 * state announces one.
 */
#include "app/outside_change_follower.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "cli/cli_fixture.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "support/recording_reminders.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::kTermDay;

// The window's side of the data directory, as the program sets it up, while `orvane` runs beside it.
class OutsideChangesTest : public testing::CliTest {
 protected:
  // The listener is added after the first load, so that load is not counted.
  OutsideChangesTest() {
    state.load();
    state.addListener([this] { ++notifications; });
  }

  std::vector<std::string> courseNames() const {
    std::vector<std::string> names;
    for (const Course& course : *state.courses()) names.push_back(course.name);
    return names;
  }

  // Members are built in the order written here: the database, preferences and reminders must
  // exist before the state that takes them, and the state and window before the follower.
  std::unique_ptr<AppDatabase> db = AppDatabase::open(dataDir());
  JsonFilePreferenceStore preferences{dataDir() / JsonFilePreferenceStore::kFileName};
  testing::RecordingReminders reminders;
  // A fixed clock at eight in the morning keeps the results independent of the real date.
  AppState state{*db, preferences, &reminders, [] { return LocalDateTime{kTermDay + hours{8}}; }};
  QWidget window;
  OutsideChangeFollower* follower = new OutsideChangeFollower(state, dataDir(), window);
  int notifications = 0;
};

TEST_F(OutsideChangesTest, AnImportWithTheCompanionIsTakenInAtTheNextTurnOfTheEventLoop) {
  state.addCourse(testing::makeCourse("Old term"));
  QCoreApplication::processEvents();  // the window's own write is no news
  // Restarts the count, so that it covers just the import.
  notifications = 0;

  BackupData term = testing::smallTerm();
  // Gives the task a reminder, so there is one for the reminder sync to carry.
  term.tasks.at(0) = term.tasks.at(0).withReminderMinutesBefore(30);
  const auto file = writeFile("term.json", encodeBackup(term, LocalDateTime{kTermDay}));
  const testing::CliRun imported = run({"import", file.string(), "--yes"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  QCoreApplication::processEvents();

  // The old course is gone: the import replaces the data and doesn't add to it.
  EXPECT_EQ(courseNames(), std::vector<std::string>{"Algebra"});
  EXPECT_EQ(state.sessions()->size(), 1u);
  EXPECT_EQ(state.availability().minutesFor(5), 100);
  // The whole import is announced once, not once for each record.
  EXPECT_EQ(notifications, 1);
  ASSERT_EQ(reminders.syncs.size(), 1u);
  EXPECT_EQ(reminders.syncs.back().tasks.size(), 1u) << "the imported task's reminder is set up";

  // The window plans the new term.
  EXPECT_GT(state.generatePlan(), 0);
}

TEST_F(OutsideChangesTest, WorkDoneWithTheCompanionShowsInTheWindow) {
  importSmallTerm();
  QCoreApplication::processEvents();
  const testing::CliRun planned = run({"plan"}, "2025-03-07T08:00");
  ASSERT_EQ(planned.status, 0) << planned.err;
  // Without this turn of the loop the window would not yet have the planned sessions that the next
  // lines read.
  QCoreApplication::processEvents();
  ASSERT_GT(state.sessions()->size(), 1u);

  // The id comes from the window's state and is passed to the command line, which works because
  // both use the same stored records.
  const std::int64_t next = state.upNext()->id;
  const testing::CliRun done = run({"done", std::to_string(next), "5"}, "2025-03-07T08:00");
  ASSERT_EQ(done.status, 0) << done.err;
  QCoreApplication::processEvents();
  // Looks the session up again by id in the current list, as its position may have changed.
  const auto session = std::find_if(state.sessions()->begin(), state.sessions()->end(),
                                    [next](const StudySession& s) { return s.id == next; });
  ASSERT_NE(session, state.sessions()->end());
  EXPECT_EQ(session->status, SessionStatus::done);
}

TEST_F(OutsideChangesTest, TheWindowComingBackToTheFrontLooksAgain) {
  // Another connection to the file, standing in for a program the watch did not see.
  AppDatabase::open(dataDir())->insertCourse(testing::makeCourse("Geology"));
  QEvent activated(QEvent::WindowActivate);
  // sendEvent delivers the event before it returns, so the result can be checked at once. No event
  // loop runs in this test, which leaves the activation as the trigger.
  QCoreApplication::sendEvent(&window, &activated);
  EXPECT_EQ(courseNames(), std::vector<std::string>{"Geology"});
  EXPECT_EQ(notifications, 1);
}

}  // namespace
}  // namespace orvane
