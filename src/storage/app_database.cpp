#include "storage/app_database.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "models/data_set_id.h"
#include "models/errors.h"
#include "storage/private_files.h"
#include "storage/schema.h"
#include "storage/table_sql.h"

namespace orvane {
namespace {

// The files SQLite keeps beside the database while it writes.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// Up to 256 MiB of the file read through a map of it.
constexpr const char* kMapFile = "PRAGMA mmap_size = 268435456";

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

// A new database is made whole under another name and then linked into place, so that the name never
// stands for an empty file: an empty "quessa.db" is then always a damaged one. Another program making
// one at the same moment wins, and its file is used.
void createDatabase(const std::filesystem::path& file) {
  std::string temporary = file.string() + ".new-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) throw StorageError("Could not create the database " + file.string());
  ::close(fd);
  try {
    SqliteConnection connection(temporary);
    SqliteTransaction transaction(connection);
    migrateSchema(connection, 0);
    connection.setUserVersion(kSchemaVersion);
    transaction.commit();
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // A file system without hard links gets a rename, which could take the place of the other program's.
  const bool linked = ::link(temporary.c_str(), file.c_str()) == 0 || errno == EEXIST ||
                      std::rename(temporary.c_str(), file.c_str()) == 0;
  const int error = errno;
  ::unlink(temporary.c_str());
  if (!linked)
    throw StorageError("Could not create the database " + file.string() + ": " + std::strerror(error));
}

std::filesystem::path prepareFile(const std::filesystem::path& directory) {
  makePrivateDirectory(directory);
  const std::filesystem::path file = directory / AppDatabase::kFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) createDatabase(file);
  keepPrivate(file);
  for (const char* suffix : kCompanionSuffixes) keepPrivate(withSuffix(file, suffix));
  return file;
}

}  // namespace

AppDatabase::AppDatabase(const std::filesystem::path& file, SqliteConnection::Access access,
                         std::chrono::milliseconds busyWait)
    : file_(file), access_(access), connection_(file, access, busyWait) {}

std::unique_ptr<AppDatabase> AppDatabase::open(const std::filesystem::path& directory,
                                               std::chrono::milliseconds busyWait) {
  std::unique_ptr<AppDatabase> database(
      new AppDatabase(prepareFile(directory), SqliteConnection::Access::readWrite, busyWait));
  database->configure();
  return database;
}

std::filesystem::path AppDatabase::setAsideDamaged(const std::filesystem::path& directory,
                                                   LocalDateTime now) {
  const std::filesystem::path file = directory / kFileName;
  // "2025-03-07_143005", as restore points are named.
  std::string stamp = toDateText(now).substr(0, 19);
  std::erase(stamp, ':');
  std::replace(stamp.begin(), stamp.end(), 'T', '_');
  std::filesystem::path aside;
  for (int attempt = 1;; ++attempt) {
    aside = withSuffix(file, ".damaged-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : ""));
    std::error_code error;
    if (!std::filesystem::exists(aside, error)) break;
  }
  // The journal goes with its file: left behind, SQLite would play it back into the new database.
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code error;
    if (std::filesystem::exists(withSuffix(file, suffix), error))
      std::filesystem::rename(withSuffix(file, suffix), withSuffix(aside, suffix));
  }
  std::filesystem::rename(file, aside);
  return aside;
}

void AppDatabase::inOneTransaction(const std::function<void()>& step) {
  // Immediate, so that a restore point can still be copied from the file inside it.
  SqliteTransaction transaction(connection_, SqliteTransaction::Kind::immediate);
  step();
  transaction.commit();
}

std::unique_ptr<AppDatabase> AppDatabase::openToRead(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kFileName;
  if (!std::filesystem::is_regular_file(file)) throw StorageError("No database file at " + file.string());
  std::unique_ptr<AppDatabase> database(new AppDatabase(file, SqliteConnection::Access::readOnly));
  database->configure();
  return database;
}

// Every page a whole read touched stays mapped, and counted in the program's memory, for as long as
// the connection lasts. Unmapped, the next read maps again what it touches, and only that.
void AppDatabase::releaseMappedFile() {
  connection_.execute("PRAGMA mmap_size = 0");
  connection_.execute(kMapFile);
}

void AppDatabase::configure() {
  SqliteConnection& connection = connection_;
  connection.execute("PRAGMA foreign_keys = ON");
  // Reads map the file instead of copying each page into SQLite's cache: the first load at start-up
  // takes about half the time. Writes still go through the journal as before.
  connection.execute(kMapFile);
  // SQLite takes an empty file for a new database; ours never leave one (see createDatabase).
  std::error_code sizeError;
  if (std::filesystem::file_size(file_, sizeError) == 0 && !sizeError)
    throw DamagedDatabaseError(file_, "the file is empty");
  const std::int64_t version = connection.userVersion();
  // Its upgrades are for that version to run; this one would undo them.
  if (version > kSchemaVersion) throw NewerDatabaseError(file_);
  if (version != kSchemaVersion && access_ == SqliteConnection::Access::readOnly)
    throw StorageError("The database " + file_.string() + " has schema version " + std::to_string(version) +
                       ", not yet this program's " + std::to_string(kSchemaVersion));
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

std::optional<std::string> AppDatabase::storedDataSetId() {
  SqliteStatement select = connection_.prepare("SELECT id FROM data_set LIMIT 1");
  if (!select.step()) return std::nullopt;
  return std::string(select.requireText(0));
}

std::string AppDatabase::dataSetId() {
  if (auto id = storedDataSetId()) return *id;
  // Made at the first need; another program may make it at the same moment, and its id then holds.
  SqliteTransaction transaction(connection_);
  connection_.prepare("INSERT INTO data_set (id) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM data_set)")
      .bind(1, newDataSetId())
      .run();
  transaction.commit();
  return *storedDataSetId();
}

void AppDatabase::copyTo(const std::filesystem::path& file) {
  connection_.copyTo(file);
  SqliteConnection copy(file);
  copy.execute("DELETE FROM sync_resources");
  copy.execute("DELETE FROM sync_tokens");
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

bool AppDatabase::holdsNoRecords() {
  return count<Course>() == 0 && count<Exam>() == 0 && count<Topic>() == 0 && count<StudySession>() == 0 &&
         count<ClassMeeting>() == 0 && count<PlannerTask>() == 0;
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
