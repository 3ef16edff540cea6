#include "storage/app_database.h"

#include <algorithm>
#include <system_error>

#include "models/data_set_id.h"
#include "models/errors.h"
#include "storage/schema.h"
#include "storage/table_sql.h"

namespace orvane {
namespace {

std::filesystem::path prepareDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error)
    throw StorageError("Could not create the data directory " + directory.string() + ": " + error.message());
  return directory / AppDatabase::kFileName;
}

}  // namespace

AppDatabase::AppDatabase(const std::filesystem::path& file, SqliteConnection::Access access)
    : file_(file), access_(access), connection_(file, access) {}

std::unique_ptr<AppDatabase> AppDatabase::open(const std::filesystem::path& directory) {
  std::unique_ptr<AppDatabase> database(
      new AppDatabase(prepareDirectory(directory), SqliteConnection::Access::readWrite));
  database->configure();
  return database;
}

std::unique_ptr<AppDatabase> AppDatabase::openToRead(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kFileName;
  if (!std::filesystem::is_regular_file(file)) throw StorageError("No database file at " + file.string());
  std::unique_ptr<AppDatabase> database(new AppDatabase(file, SqliteConnection::Access::readOnly));
  database->configure();
  return database;
}

void AppDatabase::configure() {
  SqliteConnection& connection = connection_;
  connection.execute("PRAGMA foreign_keys = ON");
  // Reads map the file instead of copying each page into SQLite's cache: the first load at start-up
  // takes about half the time. Writes still go through the journal as before.
  connection.execute("PRAGMA mmap_size = 268435456");
  const std::int64_t version = connection.userVersion();
  if (version != kSchemaVersion && access_ == SqliteConnection::Access::readOnly)
    throw StorageError(
        "The database " + file_.string() + " has schema version " + std::to_string(version) +
        (version > kSchemaVersion ? ", newer than this program's " : ", not yet this program's ") +
        std::to_string(kSchemaVersion));
  if (version != kSchemaVersion) {
    SqliteTransaction transaction(connection);
    migrateSchema(connection, version);
    connection.setUserVersion(kSchemaVersion);
    transaction.commit();
  }
  // Only once all of it worked, so that a failed attempt on a replaced file is tried again.
  openedFile_ = stampOf(file_);
}

std::unique_ptr<AppDatabase> AppDatabase::openCopy(const std::filesystem::path& file, bool readEveryPage) {
  if (!std::filesystem::is_regular_file(file)) throw StorageError("No database file at " + file.string());
  std::unique_ptr<AppDatabase> database(new AppDatabase(file, SqliteConnection::Access::readOnly));
  SqliteConnection& connection = database->connection_;
  // A copy cut short still opens, and its header still counts the pages it should have.
  SqliteStatement pages =
      connection.prepare("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
  pages.step();
  if (static_cast<std::uintmax_t>(pages.requireInt(0)) != std::filesystem::file_size(file))
    throw StorageError("database disk image is malformed (cut short): " + file.string());
  if (readEveryPage) {
    SqliteStatement check = connection.prepare("PRAGMA quick_check");
    if (!check.step() || check.requireText(0) != "ok")
      throw StorageError("database disk image is malformed: " + file.string());
  }
  const std::int64_t version = connection.userVersion();
  if (version < kOldestReadableCopyVersion || version > kSchemaVersion)
    throw StorageError("not a database of schema version " + std::to_string(kSchemaVersion) + ": " +
                       file.string());
  if (version < kSessionMarksVersion) lendSessionMarks(connection);
  return database;
}

std::string AppDatabase::dataSetId() {
  const auto stored = [this]() -> std::optional<std::string> {
    SqliteStatement select = connection_.prepare("SELECT id FROM data_set LIMIT 1");
    if (!select.step()) return std::nullopt;
    return std::string(select.requireText(0));
  };
  if (auto id = stored()) return *id;
  // Made at the first need; another program may make it at the same moment, and its id then holds.
  SqliteTransaction transaction(connection_);
  connection_.prepare("INSERT INTO data_set (id) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM data_set)")
      .bind(1, newDataSetId())
      .run();
  transaction.commit();
  return *stored();
}

void AppDatabase::copyTo(const std::filesystem::path& file) {
  connection_.copyTo(file);
  SqliteConnection(file).execute("DELETE FROM sync_resources");
}

template <typename Record>
std::int64_t AppDatabase::count() {
  SqliteStatement statement = connection_.prepare(rows::countSql<Record>());
  statement.step();
  return statement.requireInt(0);
}

std::int64_t AppDatabase::countCourses() {
  return count<Course>();
}
std::int64_t AppDatabase::countSessions() {
  return count<StudySession>();
}

template <typename Record>
std::vector<Record> AppDatabase::loadAll() {
  // Sized up front: growing a vector of 20,000 sessions step by step costs more than the count.
  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(count<Record>()));
  SqliteStatement statement = connection_.prepare(rows::selectAllSql<Record>());
  while (statement.step()) records.push_back(rows::Table<Record>::fromRow(statement));
  // Rows came in id order, so ties broken by id keep the database's own order, as a stable sort
  // would, without the stable sort's buffer as large again as the records.
  const auto inLoadOrder = [](const Record& a, const Record& b) {
    return rows::Table<Record>::before(a, b) || (!rows::Table<Record>::before(b, a) && a.id < b.id);
  };
  if (!std::is_sorted(records.begin(), records.end(), inLoadOrder))
    std::sort(records.begin(), records.end(), inLoadOrder);
  return records;
}

std::vector<Course> AppDatabase::loadCourses() {
  return loadAll<Course>();
}
std::vector<Exam> AppDatabase::loadExams() {
  return loadAll<Exam>();
}
std::vector<Topic> AppDatabase::loadTopics() {
  return loadAll<Topic>();
}
std::vector<StudySession> AppDatabase::loadSessions() {
  return loadAll<StudySession>();
}
std::vector<ClassMeeting> AppDatabase::loadClassMeetings() {
  return loadAll<ClassMeeting>();
}
std::vector<PlannerTask> AppDatabase::loadTasks() {
  return loadAll<PlannerTask>();
}

}  // namespace orvane
