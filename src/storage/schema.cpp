/*
 * Creates the tables of a new database and brings an older one up to the same shape. migrateSchema
 * picks one of two paths by the file's version: createAll runs all the CREATE statements, and
 * upgrade runs only the steps that the version has not reached. Tables added in later versions use
 * the same CREATE text on both paths, but courses and sessions grow by ALTER TABLE, so a column
 * added to their CREATE text also needs an upgrade step. lendSessionMarks stands apart: it changes
 * no stored table and only makes old sessions readable.
 */
#include "storage/schema.h"

#include <set>
#include <string>

#include "storage/sqlite_connection.h"

namespace orvane {
namespace {

// AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a new one; the other record
// tables do the same.
constexpr const char* kCreateCourses = R"(CREATE TABLE courses (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  color_index INTEGER NOT NULL DEFAULT 0,
  credits REAL NOT NULL,
  lectures_per_week INTEGER NOT NULL DEFAULT 0,
  weekly_lecture_hours REAL NOT NULL,
  weekly_study_hours REAL NOT NULL,
  start_date TEXT NOT NULL,
  end_date TEXT NOT NULL,
  origin TEXT NOT NULL DEFAULT 'created'
))";

constexpr const char* kCreateExams = R"(CREATE TABLE exams (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  date TEXT NOT NULL
))";

constexpr const char* kCreateTopics = R"(CREATE TABLE topics (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  box INTEGER NOT NULL DEFAULT 1,
  last_reviewed_at TEXT
))";

// Deleting a course deletes its sessions, but deleting a topic only clears topic_id. The last five
// columns must match kSessionColumnsOfVersion9, which adds them to older files.
constexpr const char* kCreateSessions = R"(CREATE TABLE sessions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE,
  topic_id INTEGER REFERENCES topics(id) ON DELETE SET NULL,
  date TEXT NOT NULL,
  start_minute INTEGER NOT NULL,
  duration_minutes INTEGER NOT NULL,
  type TEXT NOT NULL,
  status TEXT NOT NULL,
  self_assessment INTEGER,
  placed_by_hand INTEGER NOT NULL DEFAULT 0,
  topic_box_before INTEGER,
  topic_reviewed_before TEXT,
  topic_box_after INTEGER,
  topic_reviewed_after TEXT
))";

// IF NOT EXISTS lets upgrade run the same text on a file that already has the table. Such a table
// is left as it is, so an edit here does not reach it.
constexpr const char* kCreateClassMeetings = R"(CREATE TABLE IF NOT EXISTS class_meetings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  course_id INTEGER NOT NULL REFERENCES courses(id) ON DELETE CASCADE,
  weekday INTEGER NOT NULL,
  start_minute INTEGER NOT NULL,
  duration_minutes INTEGER NOT NULL,
  label TEXT NOT NULL DEFAULT 'Lecture',
  location TEXT NOT NULL DEFAULT '',
  link TEXT NOT NULL DEFAULT ''
))";

// Unlike the other records of a course, a task outlives it: course_id becomes NULL when the course
// is deleted.
constexpr const char* kCreateTasks = R"(CREATE TABLE IF NOT EXISTS tasks (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  title TEXT NOT NULL,
  notes TEXT NOT NULL DEFAULT '',
  course_id INTEGER REFERENCES courses(id) ON DELETE SET NULL,
  due_at TEXT NOT NULL,
  reminder_minutes_before INTEGER,
  completed_at TEXT
))";

// The random id of the data set, which calendar files build their event ids from.
constexpr const char* kCreateDataSet = "CREATE TABLE IF NOT EXISTS data_set (id TEXT NOT NULL)";

// Where each published record stands on the calendar server; this machine's and account's, never a
// backup's.
constexpr const char* kCreateSyncResources = R"(CREATE TABLE IF NOT EXISTS sync_resources (
  calendar TEXT NOT NULL,
  uid TEXT NOT NULL,
  href TEXT NOT NULL,
  etag TEXT NOT NULL,
  digest INTEGER NOT NULL,
  sequence INTEGER NOT NULL,
  sent TEXT NOT NULL,
  PRIMARY KEY (calendar, uid)
))";

// Whether the student placed a session (every earlier one was placed by the generator), and what its
// rating did to its topic (unknown for earlier ones).
constexpr const char* kSessionColumnsOfVersion9[] = {"placed_by_hand INTEGER NOT NULL DEFAULT 0",
                                                     "topic_box_before INTEGER", "topic_reviewed_before TEXT",
                                                     "topic_box_after INTEGER", "topic_reviewed_after TEXT"};

// The server's sync token of each calendar, where it offers one: what changed there since it was given.
constexpr const char* kCreateSyncTokens = R"(CREATE TABLE IF NOT EXISTS sync_tokens (
  calendar TEXT PRIMARY KEY NOT NULL,
  token TEXT NOT NULL
))";

std::set<std::string> columnsOf(SqliteConnection& connection, const char* table) {
  std::set<std::string> names;
  SqliteStatement statement = connection.prepare(std::string("PRAGMA table_info(") + table + ")");
  while (statement.step()) names.emplace(statement.requireText(1));
  return names;
}

template <std::size_t count>
void addMissingColumns(SqliteConnection& connection, const char* table, const char* const (&columns)[count]) {
  const std::set<std::string> present = columnsOf(connection, table);
  for (const char* column : columns) {
    const std::string definition(column);
    // The name is the definition up to its first space: "topic_box_before INTEGER" is looked up as
    // "topic_box_before". Columns already there are skipped, since adding one twice is an error in
    // SQLite.
    if (!present.contains(definition.substr(0, definition.find(' '))))
      connection.execute(std::string("ALTER TABLE ") + table + " ADD COLUMN " + definition);
  }
}

void createAll(SqliteConnection& connection) {
  for (const char* sql : {kCreateCourses, kCreateExams, kCreateTopics, kCreateSessions, kCreateClassMeetings,
                          kCreateTasks, kCreateDataSet, kCreateSyncResources, kCreateSyncTokens})
    connection.execute(sql);
}

// The steps run from oldest to newest, each for files below its version: a file at 8 skips
// everything up to data_set, then gets the session columns, sync_resources and sync_tokens. The
// column names are read once, so `has` describes courses as it was before the first step.
void upgrade(SqliteConnection& connection, std::int64_t from) {
  const std::set<std::string> columns = columnsOf(connection, "courses");
  const auto has = [&](const char* column) { return columns.contains(column); };
  // Both columns are needed, because the UPDATE below names both and would fail if either were
  // missing.
  const bool hasPerCredit = has("class_hours_per_credit") && has("self_study_hours_per_credit");

  // The new columns allow NULL, as SQLite cannot add a NOT NULL column without a default. Rows not
  // filled here are filled at the end. With both rates present, 4 credits at 1 class hour and 2
  // study hours each become 4 and 8 weekly hours.
  if (from < 2) {
    if (!has("weekly_lecture_hours"))
      connection.execute("ALTER TABLE courses ADD COLUMN weekly_lecture_hours REAL");
    if (!has("weekly_study_hours"))
      connection.execute("ALTER TABLE courses ADD COLUMN weekly_study_hours REAL");
    if (hasPerCredit)
      connection.execute(
          "UPDATE courses SET weekly_lecture_hours = credits * class_hours_per_credit, "
          "weekly_study_hours = credits * self_study_hours_per_credit");
  }
  if (from < 3 && !has("lectures_per_week"))
    connection.execute("ALTER TABLE courses ADD COLUMN lectures_per_week INTEGER NOT NULL DEFAULT 0");
  // Must stay after the step for version 2, which still reads these two columns to work out the
  // weekly hours.
  if (from < 4) {
    if (has("class_hours_per_credit"))
      connection.execute("ALTER TABLE courses DROP COLUMN class_hours_per_credit");
    if (has("self_study_hours_per_credit"))
      connection.execute("ALTER TABLE courses DROP COLUMN self_study_hours_per_credit");
  }
  if (from < 5) connection.execute(kCreateClassMeetings);
  // Courses already in the file become 'imported', whereas a new database defaults to 'created'.
  // The upgraded table keeps its own default, so an insert should name the origin, as
  // Table<Course> does.
  if (from < 6 && !has("origin"))
    connection.execute("ALTER TABLE courses ADD COLUMN origin TEXT NOT NULL DEFAULT 'imported'");
  if (from < 7) connection.execute(kCreateTasks);
  if (from < 8) connection.execute(kCreateDataSet);
  // Existing sessions get 0 and NULLs, which Table<StudySession>::fromRow reads as not placed by
  // hand and without a review.
  if (from < kSessionMarksVersion) addMissingColumns(connection, "sessions", kSessionColumnsOfVersion9);
  if (from < 10) connection.execute(kCreateSyncResources);
  if (from < 11) connection.execute(kCreateSyncTokens);

  // An old file without per-credit hours leaves the weekly hours NULL, and such a course could never
  // be read; fill them the way an old backup without them is read.
  connection.execute("UPDATE courses SET weekly_lecture_hours = credits WHERE weekly_lecture_hours IS NULL");
  // Runs on every upgrade but touches only NULLs. A course of 4 credits with both values missing
  // ends up with 4 lecture hours and 8 study hours.
  connection.execute("UPDATE courses SET weekly_study_hours = credits * 2 WHERE weekly_study_hours IS NULL");
}

}  // namespace

// The view takes the table's name, so statements that say just "sessions" find it, while
// main.sessions inside it still means the real table. The file must lack the five columns, or they
// would appear twice. The view lasts as long as the connection, and a second call on the same one
// fails because the name is taken.
void lendSessionMarks(SqliteConnection& connection) {
  // The temporary schema is searched first and is writable even when the file is not.
  connection.execute(
      "CREATE TEMP VIEW sessions AS SELECT *, 0 AS placed_by_hand, NULL AS topic_box_before, NULL AS "
      "topic_reviewed_before, NULL AS topic_box_after, NULL AS topic_reviewed_after FROM main.sessions");
}

// A file already at the current version is left untouched. Version 0 must mean an empty file:
// several CREATE statements have no IF NOT EXISTS and fail if their table is already there.
void migrateSchema(SqliteConnection& connection, std::int64_t version) {
  if (version == 0) {
    createAll(connection);
  } else if (version < kSchemaVersion) {
    upgrade(connection, version);
  }
}

}  // namespace orvane
