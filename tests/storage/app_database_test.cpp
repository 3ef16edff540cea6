/*
 * Checks AppDatabase against real SQLite files, each test in a temporary directory of its own. The
 * usual path is to let open() create the schema, change the file from outside with a script or raw
 * bytes, and open it again to see what the loads return or which error they raise. The scripts go
 * around the insert methods, so they can plant broken rows and other schema versions. What a test
 * builds up lives in the file, so a second opening must find what the first one stored.
 */
#include "storage/app_database.h"
#include "storage/schema.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/errors.h"
#include "storage/schema.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using testing::queryRows;
using testing::runScript;

class AppDatabaseTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir.path() / "quessa.db"; }
  // Each call opens the file anew, and the caller owns the result. Where the result is not kept,
  // it is destroyed at the end of the statement, so a script that follows works on a file no
  // longer held by it.
  std::unique_ptr<AppDatabase> open() { return AppDatabase::open(dir.path()); }

  testing::TempDir dir;
};

TEST_F(AppDatabaseTest, CreatesTheDirectoryAndTheSchema) {
  const auto nested = dir.path() / "a" / "b";
  AppDatabase::open(nested);
  const auto file = nested / "quessa.db";
  // Ordered by rowid, the names come in the order the tables were created. SQLite adds
  // sqlite_sequence itself for AUTOINCREMENT keys, so it is left out.
  EXPECT_THAT(queryRows(file,
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
                        "ORDER BY rowid"),
              ElementsAre("courses", "exams", "topics", "sessions", "class_meetings", "tasks", "data_set",
                          "sync_resources", "sync_tokens"));
  EXPECT_THAT(queryRows(file, "SELECT CAST(user_version AS TEXT) FROM pragma_user_version"),
              ElementsAre(std::to_string(kSchemaVersion)));
  // SQLite reports a default as the SQL text of the expression, so the quotes belong to the value.
  EXPECT_THAT(queryRows(file, "SELECT dflt_value FROM pragma_table_info('courses') WHERE name = 'origin'"),
              ElementsAre("'created'"));
}

TEST_F(AppDatabaseTest, ReopeningAFileOfTheCurrentVersionKeepsItsRows) {
  open();
  // Columns left out here take the defaults of the schema, which the JSON below shows: color index
  // 0, no lectures per week and origin created. The whole number 6 comes back as 6.0.
  runScript(file(),
            "INSERT INTO courses (name, credits, weekly_lecture_hours, weekly_study_hours, start_date, "
            "end_date) VALUES ('Algebra', 6, 4, 8, '2025-02-03T00:00:00.000', '2025-06-27T00:00:00.000')");
  const auto courses = open()->loadCourses();
  ASSERT_EQ(courses.size(), 1u);
  EXPECT_EQ(
      courses[0].toJson().dump(),
      R"({"id":1,"name":"Algebra","colorIndex":0,"credits":6.0,"lecturesPerWeek":0,"weeklyLectureHours":4.0,)"
      R"("weeklyStudyHours":8.0,"startDate":"2025-02-03T00:00:00.000","endDate":"2025-06-27T00:00:00.000",)"
      R"("origin":"created"})");
}

TEST_F(AppDatabaseTest, LoadsInTheirOrders) {
  open();
  // Each table is filled in another order than its load must return, so the order seen below comes
  // from the load. Sessions 3 and 4 tie on day and minute.
  runScript(file(), R"(
    INSERT INTO courses (id, name, credits, weekly_lecture_hours, weekly_study_hours, start_date, end_date) VALUES
      (1, 'biology', 3, 1, 2, '2025-01-01T00:00:00.000', '2025-12-31T00:00:00.000'),
      (2, 'Zoology', 3, 1, 2, '2025-01-01T00:00:00.000', '2025-12-31T00:00:00.000'),
      (3, 'Algebra', 3, 1, 2, '2025-01-01T00:00:00.000', '2025-12-31T00:00:00.000');
    INSERT INTO exams (course_id, name, date) VALUES
      (1, 'late', '2025-06-02T00:00:00.000'), (1, 'early', '2025-05-02T00:00:00.000');
    INSERT INTO topics (id, course_id, name) VALUES (9, 1, 'nine'), (4, 1, 'four');
    INSERT INTO sessions (course_id, date, start_minute, duration_minutes, type, status) VALUES
      (1, '2025-03-08T00:00:00.000', 60, 50, 'study', 'planned'),
      (1, '2025-03-07T00:00:00.000', 1200, 50, 'study', 'planned'),
      (1, '2025-03-07T00:00:00.000', 600, 50, 'review', 'done'),
      (1, '2025-03-07T00:00:00.000', 600, 25, 'study', 'planned');
    INSERT INTO class_meetings (course_id, weekday, start_minute, duration_minutes) VALUES
      (1, 3, 600, 60), (1, 1, 900, 60), (1, 1, 480, 60);
    INSERT INTO tasks (id, title, due_at) VALUES
      (5, 'b', '2025-03-07T09:00:00.000'), (2, 'a', '2025-03-07T09:00:00.000'), (7, 'c', '2025-03-06T09:00:00.000');
  )");
  const auto database = open();
  std::vector<std::string> names;
  for (const auto& c : database->loadCourses()) names.push_back(c.name);
  // Capitals sort before small letters, so Zoology comes before biology.
  EXPECT_THAT(names, ElementsAre("Algebra", "Zoology", "biology"));
  const auto exams = database->loadExams();
  EXPECT_EQ(exams.at(0).name, "early");
  const auto topics = database->loadTopics();
  EXPECT_EQ(topics.at(0).id, 4);
  std::vector<std::int64_t> sessionIds;  // a tie keeps the order the rows were written in
  for (const auto& s : database->loadSessions()) sessionIds.push_back(s.id);
  EXPECT_THAT(sessionIds, ElementsAre(3, 4, 2, 1));
  std::vector<std::pair<std::int64_t, std::int64_t>> meetings;
  for (const auto& m : database->loadClassMeetings()) meetings.emplace_back(m.weekday, m.startMinute);
  EXPECT_THAT(meetings, ElementsAre(std::pair<std::int64_t, std::int64_t>{1, 480},
                                    std::pair<std::int64_t, std::int64_t>{1, 900},
                                    std::pair<std::int64_t, std::int64_t>{3, 600}));
  std::vector<std::int64_t> taskIds;
  for (const auto& t : database->loadTasks()) taskIds.push_back(t.id);
  // By due time, then by id: 2 comes before 5 although 5 was written first.
  EXPECT_THAT(taskIds, ElementsAre(7, 2, 5));
}

TEST_F(AppDatabaseTest, RowsReadTheirDefaultsAndTypes) {
  // A file whose tables allow NULL where ours do not, as an older program could have written.
  runScript(file(), R"(
    CREATE TABLE courses (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, color_index INTEGER, credits REAL,
      lectures_per_week INTEGER, weekly_lecture_hours REAL, weekly_study_hours REAL, start_date TEXT,
      end_date TEXT, origin TEXT);
    CREATE TABLE class_meetings (id INTEGER PRIMARY KEY AUTOINCREMENT, course_id INTEGER, weekday INTEGER,
      start_minute INTEGER, duration_minutes INTEGER, label TEXT, location TEXT, link TEXT);
    CREATE TABLE exams (id INTEGER PRIMARY KEY, course_id INTEGER, name TEXT, date TEXT);
    CREATE TABLE topics (id INTEGER PRIMARY KEY, course_id INTEGER, name TEXT, box INTEGER, last_reviewed_at TEXT);
    CREATE TABLE sessions (id INTEGER PRIMARY KEY, course_id INTEGER, topic_id INTEGER, date TEXT,
      start_minute INTEGER, duration_minutes INTEGER, type TEXT, status TEXT, self_assessment INTEGER);
    CREATE TABLE tasks (id INTEGER PRIMARY KEY, title TEXT, notes TEXT, course_id INTEGER, due_at TEXT,
      reminder_minutes_before INTEGER, completed_at TEXT);
    INSERT INTO courses VALUES (1, 'A', 2, 4, NULL, 3, 6, '2025-01-01T17:45:00.000', '2025-02-01T00:00:00.000',
      'imported');
    INSERT INTO class_meetings VALUES (1, 1, 2, 540, 60, NULL, NULL, NULL);
    INSERT INTO topics VALUES (1, 1, 'T', 3, '2025-03-07T17:45:00.000');
    INSERT INTO tasks VALUES (1, 'T', NULL, NULL, '2025-03-07T17:45:00.000', NULL, NULL);
    PRAGMA user_version = 7;
  )");
  const auto database = open();
  const Course course = database->loadCourses().at(0);
  EXPECT_EQ(course.lecturesPerWeek, 0);
  // A course date loses its time of day, 17:45 here, while the review time of a topic below keeps
  // it.
  EXPECT_EQ(course.startDate, local_days{2025y / 1 / 1});
  EXPECT_EQ(course.origin, CourseOrigin::imported);
  const ClassMeeting meeting = database->loadClassMeetings().at(0);
  // A NULL label reads as Lecture; NULL in the location, the link or a task's notes reads as
  // empty.
  EXPECT_EQ(meeting.label, "Lecture");
  EXPECT_EQ(meeting.location, "");
  EXPECT_EQ(meeting.link, "");
  EXPECT_EQ(database->loadTopics().at(0).lastReviewedAt, local_days{2025y / 3 / 7} + hours{17} + minutes{45});
  EXPECT_EQ(database->loadTasks().at(0).notes, "");
}

TEST_F(AppDatabaseTest, ARowBreakingTheRulesFailsItsLoad) {
  open();
  // Each bad value passes SQLite and is caught only on reading: Done with a capital is no known
  // status, 30 February is no date, and the word two stays text, since SQLite keeps what it cannot
  // convert to the type of the column.
  runScript(file(), R"(
    INSERT INTO courses (id, name, credits, weekly_lecture_hours, weekly_study_hours, start_date, end_date)
      VALUES (1, 'A', 3, 1, 2, '2025-01-01T00:00:00.000', '2025-12-31T00:00:00.000');
    INSERT INTO sessions (course_id, date, start_minute, duration_minutes, type, status)
      VALUES (1, '2025-03-07T00:00:00.000', 60, 50, 'study', 'Done');
    INSERT INTO exams (course_id, name, date) VALUES (1, 'E', '2025-02-30T00:00:00.000');
    INSERT INTO topics (course_id, name, box) VALUES (1, 'T', 'two');
  )");
  const auto database = open();
  EXPECT_THROW(database->loadSessions(), ArgumentError);
  EXPECT_THROW(database->loadExams(), FormatException);
  EXPECT_THROW(database->loadTopics(), TypeError);
  EXPECT_NO_THROW(database->loadCourses());
}

TEST_F(AppDatabaseTest, OpeningToReadCreatesAndChangesNothing) {
  // Opening to read must fail on a missing directory without making it, where open() would create
  // it.
  const auto missing = dir.path() / "never-made";
  EXPECT_THROW(AppDatabase::openToRead(missing), StorageError);
  EXPECT_FALSE(std::filesystem::exists(missing));

  open()->insertCourse(testing::makeCourse("Algebra"));
  // One version above the current one stands for a file from a newer program. It must be refused
  // before anything is changed, so version and size are compared afterwards.
  const std::string newer = std::to_string(kSchemaVersion + 1);
  runScript(file(), "PRAGMA user_version = " + newer);
  const auto bytes = std::filesystem::file_size(file());
  try {
    AppDatabase::openToRead(dir.path());
    ADD_FAILURE() << "a newer database was opened";
  } catch (const NewerDatabaseError& error) {
    EXPECT_EQ(error.file(), file());
  }
  EXPECT_THAT(queryRows(file(), "SELECT CAST(user_version AS TEXT) FROM pragma_user_version"),
              ElementsAre(newer));
  EXPECT_EQ(std::filesystem::file_size(file()), bytes);

  runScript(file(), "PRAGMA user_version = " + std::to_string(kSchemaVersion));
  EXPECT_EQ(AppDatabase::openToRead(dir.path())->loadCourses().at(0).name, "Algebra");
}

TEST_F(AppDatabaseTest, AFileThatIsNoWholeDatabaseIsReportedAsDamagedNamingIt) {
  // SQLite itself takes a file of zero bytes for a new database, so the empty case shows that an
  // existing file of that kind is refused instead of being filled.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "these are not the bytes of a database, but they are long enough to look like a header"},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    // The unnamed stream is closed at the end of the statement, so the content is written out
    // before open() reads it.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << content;
    try {
      open();
      ADD_FAILURE() << "a damaged file was opened";
    } catch (const DamagedDatabaseError& error) {
      EXPECT_EQ(error.file(), file());
      EXPECT_THAT(error.what(), ::testing::HasSubstr(file().string()));
    }
    EXPECT_EQ(testing::fileBytes(file()), content);
  }
}

TEST_F(AppDatabaseTest, PagesDamagedInsideTheFileAreReportedNamingIt) {
  {
    // The inner block destroys the database before the raw bytes are read and changed.
    const auto database = open();
    for (int i = 0; i < 200; ++i) database->insertCourse(testing::makeCourse("Course " + std::to_string(i)));
  }
  // The loop overwrites bytes 4104 to 12287, so the file must be at least three pages of 4096
  // bytes long. The first page stays whole, so the file still begins like a proper database.
  std::string bytes = testing::fileBytes(file());
  // Past the first page (the schema), over the courses' pages.
  for (std::size_t i = 4096 + 8; i < 4096 * 3; ++i) bytes[i] = '\x5a';
  std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
  try {
    // Opening and loading share the try block, so it does not matter which of them meets the
    // damage first.
    open()->loadCourses();
    ADD_FAILURE() << "a damaged file was read";
  } catch (const DamagedDatabaseError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(file().string()));
  }
}

TEST_F(AppDatabaseTest, TheDataSetIdIsMadeOnceAndKeptAcrossOpeningsAndReplacements) {
  // The first opening makes the id and must store it, as that database object is gone by the next
  // statement.
  const std::string id = open()->dataSetId();
  EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{32}"));
  const auto database = open();
  EXPECT_EQ(database->dataSetId(), id);
  database->replaceAll({}, {}, {}, {});
  EXPECT_EQ(database->dataSetId(), id);
  // Only a restore that carries one replaces it.
  database->replaceAll({}, {}, {}, {}, {}, {}, std::string("feedfacefeedface"));
  EXPECT_EQ(open()->dataSetId(), "feedfacefeedface");
  testing::TempDir other;
  EXPECT_NE(AppDatabase::open(other.path())->dataSetId(), "feedfacefeedface");
}

TEST_F(AppDatabaseTest, TheSyncStateOutlivesAReplacementAndStaysOutOfACopy) {
  const auto database = open();
  const std::string calendar = "https://dav.example/cal/";
  database->keepSyncResources(calendar,
                              {SyncResource{"a", calendar + "a.ics", "\"1\"", 1, 0, "A"},
                               SyncResource{"b", calendar + "b.ics", "\"2\"", 2, 0, "B"}},
                              {});
  // The second call gives a again with new values and removes b by its id, so one resource is
  // left, with tag 3 and text A2.
  database->keepSyncResources(calendar, {SyncResource{"a", calendar + "a.ics", "\"3\"", 3, 1, "A2"}}, {"b"});
  // What is on the server must still be known after an import replaced the records here.
  database->replaceAll({}, {}, {}, {}, {}, {}, std::string("feedfacefeedface"));
  const std::vector<SyncResource> kept = database->loadSyncResources(calendar);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].etag, "\"3\"");
  EXPECT_EQ(kept[0].sent, "A2");

  // The copy leaves the sync rows out, while the database copied from still has its one.
  database->copyTo(dir.path() / "copy.db");
  EXPECT_TRUE(AppDatabase::openCopy(dir.path() / "copy.db")->loadSyncResources(calendar).empty());
  EXPECT_EQ(database->loadSyncResources(calendar).size(), 1u);
}

TEST_F(AppDatabaseTest, ADirectoryThatCannotBeCreatedFailsToOpen) {
  // A plain file stands where a directory would be needed, so nothing can be created beneath it.
  std::ofstream(dir.path() / "plain-file") << "x";
  EXPECT_THROW(AppDatabase::open(dir.path() / "plain-file" / "data"), StorageError);
}

}  // namespace
}  // namespace orvane
