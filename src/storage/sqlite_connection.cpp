#include "storage/sqlite_connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvane {

namespace {

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

[[noreturn]] void raise(const std::filesystem::path& file, const std::string& message, int code) {
  if (isDamage(code)) throw DamagedDatabaseError(file, message);
  throw SqliteError(message + ": " + file.string(), code);
}

// Called with how many times it was called for this wait: one more millisecond until the connection's
// busy wait is spent.
int waitBriefly(void* busyWait, int calls) {
  if (calls >= static_cast<const std::chrono::milliseconds*>(busyWait)->count()) return 0;
  ::usleep(1000);
  return 1;
}

// `busyWait` is the connection's own, which outlives the handle.
sqlite3* openFile(const std::filesystem::path& file, SqliteConnection::Access access,
                  const std::chrono::milliseconds& busyWait) {
  const int mode = access == SqliteConnection::Access::readOnly ? SQLITE_OPEN_READONLY
                                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, mode | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    raise(file, message, rc);
  }
  sqlite3_extended_result_codes(db, 1);
  // SQLite's own wait sleeps ever longer, up to a tenth of a second at a time, long after the lock
  // is gone; this one looks again every millisecond.
  sqlite3_busy_handler(db, &waitBriefly, const_cast<std::chrono::milliseconds*>(&busyWait));
  return db;
}

}  // namespace

bool SqliteError::isForeignKey() const {
  return code_ == SQLITE_CONSTRAINT_FOREIGNKEY;
}

bool SqliteError::isFull() const {
  return (code_ & 0xff) == SQLITE_FULL;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access,
                                   std::chrono::milliseconds busyWait)
    : file_(file), access_(access), busyWait_(busyWait), db_(openFile(file, access, busyWait_)) {}

void SqliteConnection::reopen() {
  sqlite3* fresh = openFile(file_, access_, busyWait_);
  sqlite3_close_v2(db_);
  db_ = fresh;
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close_v2(db_);
}

void SqliteConnection::fail() const {
  const int code = sqlite3_extended_errcode(db_);
  if (isDamage(code)) throw DamagedDatabaseError(file_, sqlite3_errmsg(db_));
  throw SqliteError(sqlite3_errmsg(db_), code);
}

bool SqliteConnection::inTransaction() const {
  return sqlite3_get_autocommit(db_) == 0;
}

void SqliteConnection::execute(std::string_view sql) {
  // sqlite3_exec needs a terminated string, which a string_view does not promise.
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed, so no terminated copy is needed. Only the first statement in the text is
  // compiled.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
    fail();
  return SqliteStatement(*this, statement);
}

std::int64_t SqliteConnection::userVersion() {
  SqliteStatement statement = prepare("PRAGMA user_version");
  statement.step();
  return statement.requireInt(0);
}

void SqliteConnection::setUserVersion(std::int64_t version) {
  // PRAGMA takes no bound parameters; the version is our own integer, never outside input.
  execute("PRAGMA user_version = " + std::to_string(version));
}

std::int64_t SqliteConnection::lastInsertRowId() const {
  return sqlite3_last_insert_rowid(db_);
}

std::int64_t SqliteConnection::changes() const {
  return sqlite3_changes64(db_);
}

void SqliteConnection::copyTo(const std::filesystem::path& file) {
  // Made here, so that it is private from the start whatever the umask.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw StorageError(std::string(std::strerror(errno)) + ": " + file.string());
  struct stat status {};
  const bool examined = ::fstat(fd, &status) == 0 && ::fchmod(fd, 0600) == 0;
  const std::string failure = !examined             ? std::strerror(errno)
                              : status.st_size != 0 ? "not an empty file"
                                                    : "";
  ::close(fd);
  if (!failure.empty()) throw StorageError(failure + ": " + file.string());
  SqliteConnection target(file);
  // The copy is written once and renamed into place by the caller, so it needs no journal.
  target.execute("PRAGMA journal_mode = OFF");
  // Read through a connection of its own: SQLite refuses to copy from one that holds a write
  // transaction, which is where a copy must be taken to guard the write that follows it.
  SqliteConnection source(file_, Access::readOnly, busyWait_);
  sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", source.db_, "main");
  if (!backup) throw StorageError(std::string(sqlite3_errmsg(target.db_)) + ": " + file.string());
  sqlite3_backup_step(backup, -1);
  if (sqlite3_backup_finish(backup) != SQLITE_OK)
    throw StorageError(std::string(sqlite3_errmsg(target.db_)) + ": " + file.string());
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(other.connection_), statement_(other.statement_) {
  // Leaves one owner: the moved-from object finalizes a null pointer, which SQLite ignores.
  other.statement_ = nullptr;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) connection_.fail();
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
  if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) connection_.fail();
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may pass a temporary such as
  // the result of toDateText.
  if (sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
      SQLITE_OK)
    connection_.fail();
  return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) connection_.fail();
  return *this;
}

// Any code other than a row or the end throws, including a lock that outlasts the busy timeout.
bool SqliteStatement::step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  connection_.fail();
}

void SqliteStatement::run() {
  while (step()) {
  }
}

void SqliteStatement::reset() {
  // The result is not checked: after a failed step it repeats the error that step() has already
  // thrown.
  sqlite3_reset(statement_);
}

// One call into the statement per column read: the value's own accessors neither lock nor check for
// an error the way each column call does. The statement belongs to one thread, as its connection does.
sqlite3_value* SqliteStatement::value(int column) const {
  return sqlite3_column_value(statement_, column);
}

void SqliteStatement::wrongType(int column, std::string_view expected) const {
  throw TypeError("Column " + std::string(sqlite3_column_name(statement_, column)) + " does not hold " +
                  std::string(expected));
}

std::int64_t SqliteStatement::intIn(sqlite3_value* read, int column) const {
  if (sqlite3_value_type(read) != SQLITE_INTEGER) wrongType(column, "an integer");
  return sqlite3_value_int64(read);
}

std::string_view SqliteStatement::textIn(sqlite3_value* read, int column) const {
  if (sqlite3_value_type(read) != SQLITE_TEXT) wrongType(column, "text");
  // The text first, then its length, as SQLite asks.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(read));
  return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(read)));
}

std::int64_t SqliteStatement::requireInt(int column) const {
  return intIn(value(column), column);
}

std::optional<std::int64_t> SqliteStatement::optionalInt(int column) const {
  sqlite3_value* const read = value(column);
  if (sqlite3_value_type(read) == SQLITE_NULL) return std::nullopt;
  return intIn(read, column);
}

double SqliteStatement::requireReal(int column) const {
  sqlite3_value* const read = value(column);
  const int type = sqlite3_value_type(read);
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) wrongType(column, "a number");
  return sqlite3_value_double(read);
}

std::string_view SqliteStatement::requireText(int column) const {
  return textIn(value(column), column);
}

std::optional<std::string_view> SqliteStatement::optionalText(int column) const {
  sqlite3_value* const read = value(column);
  if (sqlite3_value_type(read) == SQLITE_NULL) return std::nullopt;
  return textIn(read, column);
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, Kind kind)
    : connection_(connection), nested_(connection.inTransaction()) {
  connection_.execute(nested_                   ? "SAVEPOINT part"
                      : kind == Kind::exclusive ? "BEGIN EXCLUSIVE"
                                                : "BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  try {
    connection_.execute(nested_ ? "ROLLBACK TO part; RELEASE part" : "ROLLBACK");
  } catch (const StorageError&) {
    // SQLite may already have rolled back on its own after the failure that brought us here.
  }
}

void SqliteTransaction::commit() {
  connection_.execute(nested_ ? "RELEASE part" : "COMMIT");
  open_ = false;
}

}  // namespace orvane
