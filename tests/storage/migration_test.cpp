/*
 * These tests check how AppDatabase brings older database files up to the current schema. A test
 * first writes a file with raw SQL and stamps its user_version, or opens a current file and winds
 * parts of it back, and then lets AppDatabase open it. The results are read through the load calls
 * and, for columns and version, by separate queries on the file itself. That file in the temporary
 * directory is the state they share, so the script has to run before the open under test. The
 * refusal of newer files, reading a copy and a failed upgrade are covered too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/errors.h"
#include "storage/app_database.h"
#include "storage/schema.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using testing::queryRows;
using testing::runScript;

// The tables of the first schema, with hours kept per credit.
constexpr const char* kVersion1WithPerCredit = R"(
  CREATE TABLE courses (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,
    color_index INTEGER NOT NULL DEFAULT 0, credits REAL NOT NULL, class_hours_per_credit REAL NOT NULL,
    self_study_hours_per_credit REAL NOT NULL, start_date TEXT NOT NULL, end_date TEXT NOT NULL);
  CREATE TABLE exams (id INTEGER PRIMARY KEY AUTOINCREMENT,
    course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE, name TEXT NOT NULL, date TEXT NOT NULL);
  CREATE TABLE topics (id INTEGER PRIMARY KEY AUTOINCREMENT,
    course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE, name TEXT NOT NULL,
    box INTEGER NOT NULL DEFAULT 1, last_reviewed_at TEXT);
  CREATE TABLE sessions (id INTEGER PRIMARY KEY AUTOINCREMENT,
    course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE,
    topic_id INTEGER REFERENCES topics(id) ON DELETE SET NULL, date TEXT NOT NULL, start_minute INTEGER NOT NULL,
    duration_minutes INTEGER NOT NULL, type TEXT NOT NULL, status TEXT NOT NULL, self_assessment INTEGER);
  INSERT INTO courses (name, credits, class_hours_per_credit, self_study_hours_per_credit, start_date, end_date)
    VALUES ('Physics', 4, 1.5, 2, '2025-02-03T00:00:00.000', '2025-06-27T00:00:00.000');
  PRAGMA user_version = 1;
)";

// The schema just before courses gained their origin: weekly hours, lectures, class meetings.
constexpr const char* kVersion5 = R"(
  CREATE TABLE courses (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,
    color_index INTEGER NOT NULL DEFAULT 0, credits REAL NOT NULL, lectures_per_week INTEGER NOT NULL DEFAULT 0,
    weekly_lecture_hours REAL NOT NULL, weekly_study_hours REAL NOT NULL, start_date TEXT NOT NULL,
    end_date TEXT NOT NULL);
  CREATE TABLE exams (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL, name TEXT NOT NULL,
    date TEXT NOT NULL);
  CREATE TABLE topics (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL, name TEXT NOT NULL,
    box INTEGER NOT NULL DEFAULT 1, last_reviewed_at TEXT);
  CREATE TABLE sessions (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL, topic_id INTEGER,
    date TEXT NOT NULL, start_minute INTEGER NOT NULL, duration_minutes INTEGER NOT NULL, type TEXT NOT NULL,
    status TEXT NOT NULL, self_assessment INTEGER);
  CREATE TABLE class_meetings (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL,
    weekday INTEGER NOT NULL, start_minute INTEGER NOT NULL, duration_minutes INTEGER NOT NULL,
    label TEXT NOT NULL DEFAULT 'Lecture', location TEXT NOT NULL DEFAULT '', link TEXT NOT NULL DEFAULT '');
  INSERT INTO courses (name, credits, lectures_per_week, weekly_lecture_hours, weekly_study_hours, start_date,
    end_date) VALUES ('Chemistry', 5, 2, 3, 7.5, '2025-02-03T00:00:00.000', '2025-06-27T00:00:00.000');
  PRAGMA user_version = 5;
)";

// GoogleTest builds a new fixture for each test, so every test starts with its own directory and
// no upgraded file carries over into the next one.
class MigrationTest : public ::testing::Test {
 protected:
  // The name has to be the one AppDatabase looks for in the directory. With another name the
  // scripts would fill one file while open worked on a different one.
  std::filesystem::path file() const { return dir.path() / "quessa.db"; }
  // Ordering by cid gives the columns in table order, so a column added by an upgrade shows up
  // after those that were there before.
  std::vector<std::string> courseColumns() const {
    return queryRows(file(), "SELECT name FROM pragma_table_info('courses') ORDER BY cid");
  }
  // The cast turns the number into text, which is why callers compare it with a string such as "8"
  // or with std::to_string of the schema version.
  std::string userVersion() const {
    return queryRows(file(), "SELECT CAST(user_version AS TEXT) FROM pragma_user_version").at(0);
  }

  testing::TempDir dir;
};

// The old rates are multiplied by the credits: 4 credits at 1.5 class hours give 6 weekly lecture
// hours, and 4 at 2 study hours give 8. The old file has no number of lectures, so that reads as
// 0.
TEST_F(MigrationTest, VersionOneTurnsHoursPerCreditIntoWeeklyHours) {
  runScript(file(), kVersion1WithPerCredit);
  const auto database = AppDatabase::open(dir.path());
  const Course course = database->loadCourses().at(0);
  EXPECT_DOUBLE_EQ(course.weeklyLectureHours, 6);
  EXPECT_DOUBLE_EQ(course.weeklyStudyHours, 8);
  EXPECT_EQ(course.lecturesPerWeek, 0);
  EXPECT_EQ(course.origin, CourseOrigin::imported);
  // Both per-credit columns must be gone and the new ones appended at the end. ElementsAre
  // compares order as well, so adding the columns in a different sequence fails here.
  EXPECT_THAT(courseColumns(),
              ElementsAre("id", "name", "color_index", "credits", "start_date", "end_date",
                          "weekly_lecture_hours", "weekly_study_hours", "lectures_per_week", "origin"));
  EXPECT_EQ(userVersion(), std::to_string(kSchemaVersion));
  // The query has no ORDER BY while ElementsAre is strict about order, so the names are expected
  // in the order sqlite_master yields them.
  EXPECT_THAT(queryRows(file(), "SELECT name FROM sqlite_master WHERE name IN ('class_meetings', 'tasks')"),
              ElementsAre("class_meetings", "tasks"));
}

// The version number alone does not tell which columns a version-1 file has. This one lacks both
// per-credit columns, so the upgrade cannot read rates from it and must still end with usable
// weekly hours.
TEST_F(MigrationTest, VersionOneWithoutPerCreditHoursStillOpens) {
  runScript(file(), R"(
    CREATE TABLE courses (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,
      color_index INTEGER NOT NULL DEFAULT 0, credits REAL NOT NULL, start_date TEXT NOT NULL, end_date TEXT NOT NULL);
    CREATE TABLE exams (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL, name TEXT NOT NULL,
      date TEXT NOT NULL);
    CREATE TABLE topics (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL, name TEXT NOT NULL,
      box INTEGER NOT NULL DEFAULT 1, last_reviewed_at TEXT);
    CREATE TABLE sessions (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER NOT NULL, topic_id INTEGER,
      date TEXT NOT NULL, start_minute INTEGER NOT NULL, duration_minutes INTEGER NOT NULL, type TEXT NOT NULL,
      status TEXT NOT NULL, self_assessment INTEGER);
    INSERT INTO courses (name, credits, start_date, end_date)
      VALUES ('History', 3, '2025-02-03T00:00:00.000', '2025-06-27T00:00:00.000');
    PRAGMA user_version = 1;
  )");
  const Course course = AppDatabase::open(dir.path())->loadCourses().at(0);
  // With 3 credits the expected 3 and 6 hours amount to one lecture hour and two study hours per
  // credit.
  EXPECT_DOUBLE_EQ(course.weeklyLectureHours, 3);
  EXPECT_DOUBLE_EQ(course.weeklyStudyHours, 6);
}

TEST_F(MigrationTest, VersionFiveCoursesBecomeImportedWhileNewOnesAreCreated) {
  runScript(file(), kVersion5);
  // The returned object is dropped at the end of this statement, so the upgrade is complete and
  // the connection closed before the script below writes to the file.
  AppDatabase::open(dir.path());
  // The insert leaves out origin, so the value read back for this row is the default that the
  // upgrade gave the column.
  runScript(file(),
            "INSERT INTO courses (name, credits, weekly_lecture_hours, weekly_study_hours, start_date, "
            "end_date) VALUES ('New', 1, 1, 1, '2025-01-01T00:00:00.000', '2025-01-02T00:00:00.000')");
  const auto courses = AppDatabase::open(dir.path())->loadCourses();
  ASSERT_EQ(courses.size(), 2u);
  EXPECT_EQ(courses[0].name, "Chemistry");
  EXPECT_EQ(courses[0].origin, CourseOrigin::imported);
  EXPECT_EQ(courses[0].lecturesPerWeek, 2);
  EXPECT_DOUBLE_EQ(courses[0].weeklyStudyHours, 7.5);
  // A course added after the upgrade gets the column's default, not the new schema's.
  EXPECT_EQ(courses[1].origin, CourseOrigin::imported);
}

TEST_F(MigrationTest, ANewerFileIsRefusedAndLeftByteForByte) {
  // The version is one above the current schema, the smallest number that counts as newer.
  runScript(file(),
            "CREATE TABLE courses (id INTEGER PRIMARY KEY, future_column TEXT); PRAGMA user_version = " +
                std::to_string(kSchemaVersion + 1));
  // The bytes are taken after the script and before the first attempt, so a changed header or
  // version would show as well as a changed table.
  const std::string before = testing::fileBytes(file());
  // Opening for writing and opening for reading must both refuse. The lambdas have different
  // types, so each is wrapped in std::function to let one list hold them.
  for (const auto& openIt : {std::function([&] { AppDatabase::open(dir.path()); }),
                             std::function([&] { AppDatabase::openToRead(dir.path()); })}) {
    try {
      openIt();
      // ADD_FAILURE records the failure without leaving the loop, so the second way of opening is
      // still tried. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "a newer file was opened";
    } catch (const NewerDatabaseError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(file().string()));
      EXPECT_THAT(error.what(), ::testing::HasSubstr("newer version of Orvane Study"));
    }
    EXPECT_EQ(testing::fileBytes(file()), before);
  }
}

TEST_F(MigrationTest, AVersionSevenFileGainsADataSetIdAndKeepsItsRecords) {
  // This creates a file with the current layout, which the script then winds back to version 7 by
  // dropping one table. The other tables keep their current columns, so the upgrade has to cope
  // with columns that already exist.
  AppDatabase::open(dir.path());
  runScript(file(),
            "DROP TABLE data_set; PRAGMA user_version = 7; INSERT INTO courses (name, credits, "
            "weekly_lecture_hours, "
            "weekly_study_hours, start_date, end_date) VALUES ('Old', 1, 1, 2, '2025-01-01T00:00:00.000', "
            "'2025-01-02T00:00:00.000')");
  const auto database = AppDatabase::open(dir.path());
  EXPECT_EQ(userVersion(), std::to_string(kSchemaVersion));
  EXPECT_EQ(database->loadCourses().at(0).name, "Old");
  const std::string id = database->dataSetId();
  // A second open must give the same id, which shows that the id was stored in the file and not
  // made up anew on each open.
  EXPECT_EQ(AppDatabase::open(dir.path())->dataSetId(), id);
}

TEST_F(MigrationTest, AVersionEightFileGainsTheSyncStateAndKeepsItsDataSet) {
  // The id is read before the version is wound back. The data_set table stays in place, so the
  // upgrade must leave its id alone.
  const std::string id = AppDatabase::open(dir.path())->dataSetId();
  runScript(file(), "DROP TABLE sync_resources; PRAGMA user_version = 8;");
  const auto database = AppDatabase::open(dir.path());
  EXPECT_EQ(userVersion(), std::to_string(kSchemaVersion));
  EXPECT_EQ(database->dataSetId(), id);
  // SQLite integers are signed and 64 bits wide, so a digest with all bits set lies above their
  // largest value. Reading it back unchanged shows that the upper half of the range survives
  // storage.
  database->keepSyncResources("https://dav.example/cal/",
                              {SyncResource{"a", "/cal/a.ics", "\"1\"", ~0ull, 2, "text"}}, {});
  const std::vector<SyncResource> kept = database->loadSyncResources("https://dav.example/cal/");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].digest, ~0ull);
  // Resources are kept per calendar address, so another address finds none of them.
  EXPECT_TRUE(database->loadSyncResources("https://other.example/").empty());
}

// A file of the schema before sessions carried the student's mark, holding one session.
void makeVersionEightFile(const std::filesystem::path& directory) {
  // The file starts with the current layout and is closed again before its columns are dropped.
  // The session inserted below names no topic, so its topic_id is null.
  AppDatabase::open(directory);
  runScript(directory / "quessa.db", R"(
    ALTER TABLE sessions DROP COLUMN placed_by_hand;
    ALTER TABLE sessions DROP COLUMN topic_box_before;
    ALTER TABLE sessions DROP COLUMN topic_reviewed_before;
    ALTER TABLE sessions DROP COLUMN topic_box_after;
    ALTER TABLE sessions DROP COLUMN topic_reviewed_after;
    INSERT INTO courses (id, name, credits, weekly_lecture_hours, weekly_study_hours, start_date, end_date)
      VALUES (1, 'Old', 1, 1, 2, '2025-01-01T00:00:00.000', '2025-06-30T00:00:00.000');
    INSERT INTO sessions (course_id, date, start_minute, duration_minutes, type, status)
      VALUES (1, '2025-03-07T00:00:00.000', 540, 50, 'study', 'planned');
    PRAGMA user_version = 8;
  )");
}

TEST_F(MigrationTest, AVersionEightFilesSessionsReadAsPlacedByThePlannerAndCanBeMarked) {
  makeVersionEightFile(dir.path());
  const auto database = AppDatabase::open(dir.path());
  EXPECT_EQ(userVersion(), std::to_string(kSchemaVersion));
  const StudySession session = database->loadSessions().at(0);
  // The row was written while the column did not exist, so false is what the upgrade supplies for
  // it.
  EXPECT_FALSE(session.placedByHand);
  database->updateSession(session.withPlacedByHand(true));
  // Reading through a new AppDatabase shows that the mark reached the file and does not live just
  // in the first object.
  EXPECT_TRUE(AppDatabase::open(dir.path())->loadSessions().at(0).placedByHand);
}

TEST_F(MigrationTest, ACopyOfAVersionEightFileReadsWithoutBeingChanged) {
  makeVersionEightFile(dir.path());
  // The size alone would miss a change made in place, so the test also checks that the stored
  // version is still 8.
  const auto bytes = std::filesystem::file_size(file());
  const auto copy = AppDatabase::openCopy(file());
  // The file has no placed_by_hand column, yet the session loads through openCopy, so the newer
  // layout is supplied without touching the file.
  EXPECT_FALSE(copy->loadSessions().at(0).placedByHand);
  EXPECT_EQ(userVersion(), "8");
  EXPECT_EQ(std::filesystem::file_size(file()), bytes);
}

TEST_F(MigrationTest, AFailedUpgradeChangesNothing) {
  // A version-5 file without a courses table: adding the origin column fails.
  runScript(file(), "CREATE TABLE exams (id INTEGER PRIMARY KEY); PRAGMA user_version = 5;");
  // The error must reach the caller as StorageError. No database object comes back, so the checks
  // that follow query the file directly.
  EXPECT_THROW(AppDatabase::open(dir.path()), StorageError);
  // The version has to stay at 5 along with the tables. If it moved on without them, a later open
  // would take the missing steps as done.
  EXPECT_EQ(userVersion(), "5");
  EXPECT_THAT(queryRows(file(), "SELECT name FROM sqlite_master WHERE type = 'table'"), ElementsAre("exams"));
}

}  // namespace
}  // namespace orvane
