/*
 * Composes the text that what() returns for each kind of error. The prefixes are added here, so
 * callers pass only the bare message.
 */
#include "models/errors.h"

namespace orvane {
namespace {

// A session length of 0 refused by the planner settings reads "Invalid argument (sessionMinutes):
// must be between 1 and 1440: 0".
std::string namedArgumentText(const std::string& name, const std::string& message,
                              const std::string& valueText) {
  return "Invalid argument (" + name + "): " + message + ": " + valueText;
}

}  // namespace

ArgumentError::ArgumentError(const std::string& message) : AppError("Invalid argument(s): " + message) {}

ArgumentError::ArgumentError(const std::string& name, const std::string& message, std::int64_t value)
    : AppError(namedArgumentText(name, message, std::to_string(value))) {}

// The quotes keep an empty or blank value visible at the end of the message.
ArgumentError::ArgumentError(const std::string& name, const std::string& message, std::string_view textValue)
    : AppError(namedArgumentText(name, message, "\"" + std::string(textValue) + "\"")) {}

RangeError::RangeError(const std::string& name, const std::string& message, std::int64_t start,
                       std::int64_t end, std::int64_t value)
    : AppError("RangeError (" + name + "): " + message + ": Not in inclusive range " + std::to_string(start) +
               ".." + std::to_string(end) + ": " + std::to_string(value)) {}

StateError::StateError(const std::string& message) : AppError("Bad state: " + message) {}

// As this is also a StateError, a handler that treats it specially must come before one for
// StateError.
ChangedElsewhereError::ChangedElsewhereError() : StateError("This course was changed elsewhere") {}

FormatException::FormatException(const std::string& message) : AppError("FormatException: " + message) {}

// No prefix is added here or for StorageError, so the message must make sense on its own.
TypeError::TypeError(const std::string& message) : AppError(message) {}

StorageError::StorageError(const std::string& message) : AppError(message) {}

// The base class is built before availabilityRestored_ is set, so the text has to be chosen from
// the parameter. The member lets callers tell the two cases apart without reading the message.
SettingsNotRestoredError::SettingsNotRestoredError(bool availabilityRestored, const std::string& cause)
    : StorageError(std::string(availabilityRestored
                                   ? "The records and the study availability were restored, but the "
                                     "planner settings could not be saved"
                                   : "The records were restored, but the study availability and "
                                     "the planner settings could not be saved") +
                   "; the previous ones stay: " + cause),
      availabilityRestored_(availabilityRestored) {}

}  // namespace orvane
