/*
 * Builds the fixed message of each error kind when the error is constructed, and keeps the ids,
 * kinds or paths that handlers may ask for later. Each constructor passes its text up to its base,
 * and some bases add a prefix of their own. A derived error therefore supplies only the part after
 * that prefix. The helpers at the top share the wording for named arguments and backup records.
 */
#include "models/errors.h"

namespace orvane {
namespace {

// A colorIndex of 9 reads "Invalid argument (colorIndex): must pick one of the 8 course colours:
// 9".
std::string namedArgumentText(const std::string& name, const std::string& message,
                              const std::string& valueText) {
  return "Invalid argument (" + name + "): " + message + ": " + valueText;
}

// Changes only a leading ASCII a to z; empty text and other first characters come back as they
// are. The range test does not depend on the locale.
std::string capitalized(std::string_view text) {
  std::string result(text);
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
    result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

// The id wins when there is one, even if it is 0, as the test asks only whether it is present. A
// session with id 12 gives "session 12"; the third one without an id gives "session number 3".
std::string recordLabel(RecordKind kind, std::size_t position, const std::optional<std::int64_t>& id) {
  if (id) return std::string(nameOf(kind)) + " " + std::to_string(*id);
  return std::string(nameOf(kind)) + " number " + std::to_string(position);
}

}  // namespace

ArgumentError::ArgumentError(const std::string& message) : AppError("Invalid argument(s): " + message) {}

ArgumentError::ArgumentError(const std::string& name, const std::string& message, std::int64_t value)
    : AppError(namedArgumentText(name, message, std::to_string(value))) {}

// Text values are put in quotes, so an empty one or one with trailing spaces stays visible in the
// message.
ArgumentError::ArgumentError(const std::string& name, const std::string& message, std::string_view textValue)
    : AppError(namedArgumentText(name, message, "\"" + std::string(textValue) + "\"")) {}

RangeError::RangeError(const std::string& name, const std::string& message, std::int64_t start,
                       std::int64_t end, std::int64_t value)
    : AppError("RangeError (" + name + "): " + message + ": Not in inclusive range " + std::to_string(start) +
               ".." + std::to_string(end) + ": " + std::to_string(value)) {}

// The prefix added here also opens the messages of the kinds derived from it, so those must not
// repeat it.
StateError::StateError(const std::string& message) : AppError("Bad state: " + message) {}

ChangedElsewhereError::ChangedElsewhereError() : StateError("This course was changed elsewhere") {}

SessionAlreadyDoneError::SessionAlreadyDoneError(std::int64_t sessionId)
    : StateError("Session " + std::to_string(sessionId) + " is already done"), sessionId_(sessionId) {}

FormatException::FormatException(const std::string& message) : AppError("FormatException: " + message) {}

RecordNotFoundError::RecordNotFoundError(RecordKind kind, std::int64_t id)
    : AppError("No " + std::string(nameOf(kind)) + " with id " + std::to_string(id) + "."),
      kind_(kind),
      id_(id) {}

// Unlike FormatException, this adds no prefix: the caller's message is the whole text.
// StorageError does the same.
TypeError::TypeError(const std::string& message) : AppError(message) {}

StorageError::StorageError(const std::string& message) : AppError(message) {}

DamagedDatabaseError::DamagedDatabaseError(const std::filesystem::path& file, const std::string& cause)
    : StorageError("The database " + file.string() + " is damaged and could not be read (" + cause + ")."),
      file_(file) {}

NewerDatabaseError::NewerDatabaseError(const std::filesystem::path& file)
    : StorageError("The data in " + file.string() +
                   " was written by a newer version of Orvane Study. This version cannot use it and has left "
                   "it unchanged; update Orvane Study to open it."),
      file_(file) {}

MissingReferenceError::MissingReferenceError(RecordKind kind)
    : StorageError("That " + std::string(nameOf(kind)) + " no longer exists."), kind_(kind) {}

IdsExhaustedError::IdsExhaustedError(RecordKind kind)
    : StorageError("No new " + std::string(nameOf(kind)) + " can be stored: " + std::string(nameOf(kind)) +
                   " ids have reached their largest value."),
      kind_(kind) {}

// The base class is built before the members, so the label comes from the parameters and not from
// kind_, position_ or id_. The label is capitalised because it opens the sentence, though
// "FormatException: " still precedes it in what().
InvalidBackupRecordError::InvalidBackupRecordError(RecordKind kind, std::size_t position,
                                                   std::optional<std::int64_t> id, const std::string& cause)
    : FormatException(capitalized(recordLabel(kind, position, id)) +
                      " in the backup is not valid, so nothing was "
                      "imported: " +
                      cause),
      kind_(kind),
      position_(position),
      id_(id) {}

// The flag picks between two outcomes only: the planner settings count as unsaved in both, and the
// availability joins them when it is false.
SettingsNotRestoredError::SettingsNotRestoredError(bool availabilityRestored, const std::string& cause)
    : StorageError(std::string(availabilityRestored
                                   ? "The records and the study availability were restored, but the "
                                     "planner settings could not be saved"
                                   : "The records were restored, but the study availability and "
                                     "the planner settings could not be saved") +
                   "; the previous ones stay: " + cause),
      availabilityRestored_(availabilityRestored) {}

}  // namespace orvane
