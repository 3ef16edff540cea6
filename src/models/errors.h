#pragma once
// The error kinds every layer raises. `what()` is the kind's fixed text form, which English
// screens show unchanged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "models/record_kind.h"

namespace orvane {

class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Invalid argument(s): message", or "Invalid argument (name): message: value".
class ArgumentError : public AppError {
 public:
  explicit ArgumentError(const std::string& message);
  ArgumentError(const std::string& name, const std::string& message, std::int64_t value);
  ArgumentError(const std::string& name, const std::string& message, std::string_view textValue);
};

// "RangeError (name): message: Not in inclusive range start..end: value".
class RangeError : public AppError {
 public:
  RangeError(const std::string& name, const std::string& message, std::int64_t start, std::int64_t end,
             std::int64_t value);
};

// "Bad state: message".
class StateError : public AppError {
 public:
  explicit StateError(const std::string& message);
};

// "Bad state: This course was changed elsewhere": a save found the course it edits deleted, or other
// records in the place of those it opened (an import or a restore meanwhile). Nothing was written.
class ChangedElsewhereError : public StateError {
 public:
  ChangedElsewhereError();
};

// "Bad state: Session 11 is already done": a second completion, which keeps the first rating.
class SessionAlreadyDoneError : public StateError {
 public:
  explicit SessionAlreadyDoneError(std::int64_t sessionId);
  std::int64_t sessionId() const { return sessionId_; }

 private:
  std::int64_t sessionId_;
};

// "FormatException: message" — malformed data.
class FormatException : public AppError {
 public:
  explicit FormatException(const std::string& message);
};

// "No session with id 12.": an operation named a record that is not stored (any more).
class RecordNotFoundError : public AppError {
 public:
  RecordNotFoundError(RecordKind kind, std::int64_t id);
  RecordKind kind() const { return kind_; }
  std::int64_t id() const { return id_; }

 private:
  RecordKind kind_;
  std::int64_t id_;
};

// A stored form lacks a required value or holds one of the wrong type.
class TypeError : public AppError {
 public:
  explicit TypeError(const std::string& message);
};

// The database or the preference file refused an operation; carries the system's own message.
class StorageError : public AppError {
 public:
  explicit StorageError(const std::string& message);
};

// The database file cannot be read as a database: cut short, overwritten, or not one at all.
class DamagedDatabaseError : public StorageError {
 public:
  DamagedDatabaseError(const std::filesystem::path& file, const std::string& cause);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// The database file was written by a later version of the program, whose schema this one does not
// know; it is left as it is.
class NewerDatabaseError : public StorageError {
 public:
  explicit NewerDatabaseError(const std::filesystem::path& file);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// "That course no longer exists.": a write referred to a record that another change removed.
class MissingReferenceError : public StorageError {
 public:
  explicit MissingReferenceError(RecordKind kind);
  RecordKind kind() const { return kind_; }

 private:
  RecordKind kind_;
};

// Every id of a kind of record is used up: the largest one is taken, so no new record can be stored.
class IdsExhaustedError : public StorageError {
 public:
  explicit IdsExhaustedError(RecordKind kind);
  RecordKind kind() const { return kind_; }

 private:
  RecordKind kind_;
};

// A backup whose record breaks a rule of its kind; names the first such record, by its id when it
// has a readable one and otherwise by its place in the file (from 1).
class InvalidBackupRecordError : public FormatException {
 public:
  InvalidBackupRecordError(RecordKind kind, std::size_t position, std::optional<std::int64_t> id,
                           const std::string& cause);
  RecordKind kind() const { return kind_; }
  std::size_t position() const { return position_; }
  const std::optional<std::int64_t>& id() const { return id_; }

 private:
  RecordKind kind_;
  std::size_t position_;
  std::optional<std::int64_t> id_;
};

// A restore replaced every record but could not keep the study availability (unless
// `availabilityRestored`) and the planner settings that came with them: the previous ones stay.
class SettingsNotRestoredError : public StorageError {
 public:
  SettingsNotRestoredError(bool availabilityRestored, const std::string& cause);
  bool availabilityRestored() const { return availabilityRestored_; }

 private:
  bool availabilityRestored_;
};

}  // namespace orvane
