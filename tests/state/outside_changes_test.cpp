/*
 * Runs two complete program states over one data directory and checks how the first copes with
 * what the second writes. The companion changes the shared database or preferences while the
 * window still holds its older lists in memory. The window learns of it when
 * reloadIfChangedOutside is called, which reloads, notifies and passes the new data to the
 * reminders. If it writes before that call, a write to a record that is gone must be refused
 * without touching memory, listeners or the database.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "support/error_text.h"
#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using testing::errorOf;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::makeTask;

// One program over the shared data directory: its own connection, preference store and state.
struct Program {
  // The state is handed the database and the preferences, so it is built after them and, being
  // declared last, destroyed before them. The clock stands at 09:00 on kToday, which makes "ahead"
  // and "past" the same on every run. The reminders pointer may be null, as it is for the
  // companion.
  Program(const std::filesystem::path& dir, ReminderService* reminders)
      : db(AppDatabase::open(dir)), preferences(dir / JsonFilePreferenceStore::kFileName) {
    state = std::make_unique<AppState>(*db, preferences, reminders, [] { return kToday + hours{9}; });
    state->load();
  }
  std::unique_ptr<AppDatabase> db;
  JsonFilePreferenceStore preferences;
  std::unique_ptr<AppState> state;
};

std::vector<std::string> namesOf(const std::vector<Course>& courses) {
  std::vector<std::string> names;
  for (const Course& course : courses) names.push_back(course.name);
  return names;
}

// The members' order matters: the directory and the reminders come before the programs that use
// them, and so outlive them.
class OutsideChangesTest : public ::testing::Test {
 protected:
  OutsideChangesTest() {
    // Added after both programs have loaded, so the first load is not counted.
    window.state->addListener([this] { ++notifications; });
  }

  // What `orvane import` does: a whole other term, with its availability.
  void importElsewhere() {
    // The ids are given explicitly and must differ from those the window's own records receive in
    // a new database. With an equal id, a stale write would find a record and not be refused.
    BackupData data;
    data.courses = {makeCourse("Geology", 7)};
    data.sessions = {makeSession(7, kToday + days{1}, 600, SessionStatus::planned, 70)};
    data.tasks = {makeTask("Field trip form", kToday + days{2}, 8).withReminderMinutesBefore(30)};
    data.availability = Availability({{5, 100}});
    companion.state->restoreBackup(data);
  }

  testing::TempDir dir;
  testing::RecordingReminders reminders;
  Program window{dir.path(), &reminders};
  Program companion{dir.path(), nullptr};
  int notifications = 0;
};

TEST_F(OutsideChangesTest, AnImportByAnotherProgramIsTakenInWithOneNotification) {
  window.state->addCourse(makeCourse("Algebra"));
  // Adding the course may notify too; the count starts again so that it covers the reload alone.
  notifications = 0;
  EXPECT_FALSE(window.state->reloadIfChangedOutside()) << "its own changes are no news";

  importElsewhere();
  EXPECT_TRUE(window.state->reloadIfChangedOutside());
  EXPECT_THAT(namesOf(*window.state->courses()), ElementsAre("Geology"));
  ASSERT_EQ(window.state->sessions()->size(), 1u);
  EXPECT_EQ(window.state->sessions()->at(0).id, 70);
  EXPECT_EQ(window.state->availability().minutesFor(5), 100);
  EXPECT_EQ(notifications, 1);
  // Counted since the fixture was built, so neither the first load nor addCourse may have synced;
  // the one entry belongs to the reload.
  ASSERT_EQ(reminders.syncs.size(), 1u);
  EXPECT_EQ(reminders.syncs.back().sessions.size(), 1u);
  // The task is due at midnight two days on with a reminder 30 minutes before, so it falls at
  // 23:30 tomorrow, still ahead of the 09:00 clock.
  EXPECT_EQ(reminders.syncs.back().tasks.size(), 1u);

  // Taking the change in also brings the window up to date, so a second look finds nothing and
  // stays silent.
  EXPECT_FALSE(window.state->reloadIfChangedOutside());
  EXPECT_EQ(notifications, 1);
}

TEST_F(OutsideChangesTest, AChangedPreferenceAloneIsTakenIn) {
  // This touches no course, task or session: a change of preference must be enough to trigger the
  // reload, and the new language must reach the reminders as well.
  companion.state->setLanguage("es");
  EXPECT_TRUE(window.state->reloadIfChangedOutside());
  EXPECT_EQ(window.state->languageCode(), "es");
  EXPECT_EQ(reminders.language, "es");
}

TEST_F(OutsideChangesTest, AStaleWriteToARecordGoneMeanwhileRaisesAndChangesNothing) {
  const Course course = window.state->addCourse(makeCourse("Algebra"));
  const PlannerTask task = window.state->addTask(makeTask("Essay", kToday + days{3}));
  // Without a planned session, front() below would be called on an empty list, so the test stops
  // here if nothing was planned.
  ASSERT_GT(window.state->generatePlan(), 0);
  const std::int64_t session = window.state->sessions()->front().id;
  importElsewhere();  // the window has not looked yet
  // The setup has notified and may have synced; both records are emptied so that whatever they
  // hold at the end comes from the refused writes.
  notifications = 0;
  reminders.syncs.clear();
  const auto courses = window.state->courses();
  const auto tasks = window.state->tasks();
  const auto sessions = window.state->sessions();

  Course renamed = course;
  renamed.name = "Linear algebra";
  const std::string courseGone = "No course with id " + std::to_string(course.id) + ".";
  const std::string taskGone = "No task with id " + std::to_string(task.id) + ".";
  const std::string sessionGone = "No session with id " + std::to_string(session) + ".";
  // One write to try: the name labels a failure, the refusal is the exact error text expected, and
  // run performs the write. The lambdas capture by reference, so the list must not outlive the
  // locals above.
  struct Write {
    const char* name;
    std::string refusal;
    std::function<void()> run;
  };
  const std::vector<Write> writes = {
      {"updateCourse", courseGone, [&] { window.state->updateCourse(renamed); }},
      {"deleteCourse", courseGone, [&] { window.state->deleteCourse(course.id); }},
      {"updateTask", taskGone, [&] { window.state->updateTask(task.withTitle("Essay draft")); }},
      {"setTaskCompleted", taskGone, [&] { window.state->setTaskCompleted(task.id, true); }},
      {"deleteTask", taskGone, [&] { window.state->deleteTask(task.id); }},
      {"markDone", sessionGone, [&] { window.state->markDone(session, 4); }},
      {"markSkipped", sessionGone, [&] { window.state->markSkipped(session); }},
      {"moveSession", sessionGone, [&] { window.state->moveSession(session, kToday + days{1}, 480); }},
  };
  // The writes run one after another on the same stale window. A refusal that removed the record
  // from memory or reloaded the lists would show up in the comparisons that follow.
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    EXPECT_EQ(errorOf(write.run), write.refusal);
  }
  EXPECT_EQ(window.state->courses(), courses);
  EXPECT_EQ(window.state->tasks(), tasks);
  EXPECT_EQ(window.state->sessions(), sessions);
  EXPECT_EQ(notifications, 0);
  EXPECT_TRUE(reminders.syncs.empty());
  // Read from the database itself, which shows that updateCourse did not put the missing course
  // back.
  EXPECT_THAT(namesOf(companion.db->loadCourses()), ElementsAre("Geology"));
}

}  // namespace
}  // namespace orvane
