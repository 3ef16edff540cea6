#pragma once
// Reading and writing backup files: a write never leaves a half-written file behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// Raises StorageError naming the file when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

// Writes `text` so that a failure never leaves a half-written file in place of an earlier one: a
// regular file (or a new one) is replaced at once by a finished copy; anything else, such as a
// device, is written directly. Raises StorageError naming the file when it cannot be written.
void writeTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace orvane
