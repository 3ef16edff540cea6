#include "storage/app_database.h"

#include <string>
#include <system_error>

#include "models/errors.h"
#include "storage/row_mapping.h"
#include "storage/schema.h"

namespace orvane {
namespace {

template <typename Record>
std::vector<Record> loadAll(SqliteConnection& connection, const char* columns, const char* table,
                            const char* order, Record (*fromRow)(const SqliteStatement&)) {
  SqliteStatement statement =
      connection.prepare(std::string("SELECT ") + columns + " FROM " + table + " ORDER BY " + order);
  std::vector<Record> records;
  while (statement.step()) records.push_back(fromRow(statement));
  return records;
}

std::filesystem::path prepareDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error)
    throw StorageError("Could not create the data directory " + directory.string() + ": " + error.message());
  return directory / AppDatabase::kFileName;
}

}  // namespace

AppDatabase::AppDatabase(const std::filesystem::path& file) : connection_(file) {}

std::unique_ptr<AppDatabase> AppDatabase::open(const std::filesystem::path& directory) {
  std::unique_ptr<AppDatabase> database(new AppDatabase(prepareDirectory(directory)));
  SqliteConnection& connection = database->connection_;
  connection.execute("PRAGMA foreign_keys = ON");
  const std::int64_t version = connection.userVersion();
  if (version != kSchemaVersion) {
    SqliteTransaction transaction(connection);
    migrateSchema(connection, version);
    connection.setUserVersion(kSchemaVersion);
    transaction.commit();
  }
  return database;
}

std::vector<Course> AppDatabase::loadCourses() {
  return loadAll(connection_, rows::kCourseColumns, "courses", "name", &rows::courseFromRow);
}

std::vector<Exam> AppDatabase::loadExams() {
  return loadAll(connection_, rows::kExamColumns, "exams", "date", &rows::examFromRow);
}

std::vector<Topic> AppDatabase::loadTopics() {
  return loadAll(connection_, rows::kTopicColumns, "topics", "id", &rows::topicFromRow);
}

std::vector<StudySession> AppDatabase::loadSessions() {
  return loadAll(connection_, rows::kSessionColumns, "sessions", "date, start_minute", &rows::sessionFromRow);
}

std::vector<ClassMeeting> AppDatabase::loadClassMeetings() {
  return loadAll(connection_, rows::kMeetingColumns, "class_meetings", "weekday, start_minute",
                 &rows::meetingFromRow);
}

std::vector<PlannerTask> AppDatabase::loadTasks() {
  return loadAll(connection_, rows::kTaskColumns, "tasks", "due_at, id", &rows::taskFromRow);
}

}  // namespace orvane
