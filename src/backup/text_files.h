#pragma once
// Reading and writing backup files: a write never leaves a half-written file behind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "models/errors.h"

namespace orvane {

// Raises StorageError naming the file when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

// A file refused before any of it was read.
class FileRefusedError : public StorageError {
 public:
  enum class Reason { notARegularFile, tooLarge };
  FileRefusedError(Reason reason, const std::filesystem::path& file);
  Reason reason() const { return reason_; }

 private:
  Reason reason_;
};

// The same for a file from outside, which may be anything: a device such as /dev/zero, a FIFO or a
// folder is refused at once, and so is a file of more than `largest` bytes (also one that grows
// beyond them while it is read), with FileRefusedError.
std::string readTextFile(const std::filesystem::path& file, std::uintmax_t largest);

// Writes `text` so that a failure never leaves a half-written file in place of an earlier one: a
// regular file (or a new one) is replaced at once by a finished copy; anything else, such as a
// device, is written directly. Raises StorageError naming the file when it cannot be written.
void writeTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace orvane
