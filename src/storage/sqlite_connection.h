#pragma once
// A thin RAII layer over the SQLite C library: one connection, prepared statements with bound
// parameters, and typed column reads that refuse a value of the wrong type.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "models/errors.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace orvane {

class SqliteStatement;

// How long a statement waits for another program's lock on the file before it fails: long enough
// for that program's write to finish, short enough that the window does not seem hung.
inline constexpr std::chrono::milliseconds kDefaultBusyWait{5000};

// A failure SQLite reported, with its extended result code. A damaged file raises
// DamagedDatabaseError instead.
class SqliteError : public StorageError {
 public:
  SqliteError(const std::string& message, int code) : StorageError(message), code_(code) {}
  int code() const { return code_; }
  bool isForeignKey() const;
  bool isFull() const;

 private:
  int code_;
};

// A connection belongs to one thread at a time: it is opened without SQLite's own locking. While
// another program holds the file locked, a statement waits for it `busyWait` before it fails.
class SqliteConnection {
 public:
  enum class Access { readWrite, readOnly };

  // Read-write opens or creates the file; read-only opens an existing one and never writes it.
  explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::readWrite,
                            std::chrono::milliseconds busyWait = kDefaultBusyWait);
  ~SqliteConnection();
  // Closes the file and opens what the path names now, for when another file took its place.
  void reopen();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs statements that take no parameters and return no rows.
  void execute(std::string_view sql);
  SqliteStatement prepare(std::string_view sql);

  std::int64_t userVersion();
  void setUserVersion(std::int64_t version);
  std::int64_t lastInsertRowId() const;
  // Rows changed by the last INSERT, UPDATE or DELETE.
  std::int64_t changes() const;

  // Writes a consistent copy of the whole database as last committed to `file` (where nothing is yet,
  // or an empty file), readable by its owner only, with SQLite's online backup. Inside a transaction
  // that holds off other writers and has written nothing yet, that is what the transaction sees.
  // Raises StorageError naming the file when it fails.
  void copyTo(const std::filesystem::path& file);

  bool inTransaction() const;
  const std::filesystem::path& file() const { return file_; }

  // Raises SqliteError with SQLite's message, or DamagedDatabaseError naming the file.
  [[noreturn]] void fail() const;

 private:
  std::filesystem::path file_;
  Access access_;
  std::chrono::milliseconds busyWait_;
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement& operator=(SqliteStatement&&) = delete;

  // Parameters are numbered from 1.
  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, double value);
  SqliteStatement& bind(int index, std::string_view value);
  SqliteStatement& bindNull(int index);

  // Advances to the next row; false when there is none.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  // Makes the statement ready to run again; bindings are kept until bound anew.
  void reset();

  // Column reads by index (from 0). The required forms raise TypeError on NULL or a wrong type;
  // a real column accepts an integer.
  std::int64_t requireInt(int column) const;
  std::optional<std::int64_t> optionalInt(int column) const;
  double requireReal(int column) const;
  // Texts stay valid until the next step: copy what must outlive the row.
  std::string_view requireText(int column) const;
  std::optional<std::string_view> optionalText(int column) const;

 private:
  [[noreturn]] void wrongType(int column, std::string_view expected) const;
  // A column's value is fetched once per read; its type is checked, then its content taken.
  sqlite3_value* value(int column) const;
  std::int64_t intIn(sqlite3_value* read, int column) const;
  std::string_view textIn(sqlite3_value* read, int column) const;

  SqliteConnection& connection_;
  sqlite3_stmt* statement_;
};

// Begins a transaction; rolls it back unless commit() ran. Inside another transaction it is a part of
// that one (a savepoint): rolled back alone, committed with the whole.
class SqliteTransaction {
 public:
  enum class Kind {
    exclusive,  // no other connection reads or writes the file until it ends
    immediate,  // others may still read (and copy) what was last committed, but not write
  };
  explicit SqliteTransaction(SqliteConnection& connection, Kind kind = Kind::exclusive);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void commit();

 private:
  SqliteConnection& connection_;
  bool nested_;
  bool open_ = true;
};

}  // namespace orvane
