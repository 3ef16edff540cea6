#pragma once

#include <filesystem>
#include <optional>

namespace orvane::cli {

// The directory a run works in, made ready for the database to open there.
// A directory named on the command line is created when missing, but never its parent, so a
// mistyped path fails instead of growing a new tree; without one it is the window's directory,
// created with its parents as the window does. Raises StorageError saying why it cannot be used.
std::filesystem::path prepareDataDirectory(const std::optional<std::filesystem::path>& named);

}  // namespace orvane::cli
