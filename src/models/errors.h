#pragma once
// The error kinds every layer raises. `what()` is the kind's fixed text form, which English
// screens show unchanged.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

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

// "FormatException: message" — malformed data.
class FormatException : public AppError {
 public:
  explicit FormatException(const std::string& message);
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
