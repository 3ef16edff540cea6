/*
 * Settles which directory a run works in and makes sure it exists. prepareDataDirectory takes the
 * named path or else the default, and createDirectory leaves an existing directory alone, creates
 * a missing one, or ends in refuse with a StorageError.
 */
#include "cli/data_directory_choice.h"

#include "models/errors.h"
#include "storage/data_directory.h"

namespace orvane::cli {
namespace {

[[noreturn]] void refuse(const std::filesystem::path& directory, const std::string& reason) {
  throw StorageError("Cannot use the data directory " + directory.string() + ": " + reason);
}

void createDirectory(const std::filesystem::path& directory, bool withParents) {
  std::error_code error;
  if (std::filesystem::is_directory(directory, error)) return;
  if (std::filesystem::exists(directory, error)) refuse(directory, "it is not a directory");
  // "dir/" names "dir", whose parent is the one to check.
  const std::filesystem::path parent =
      (directory.has_filename() ? directory : directory.parent_path()).parent_path();
  // With "a/b/c" named and "a/b" missing, the run stops here. A bare "data" has an empty parent
  // and passes, since it is created in the working directory.
  if (!withParents && !parent.empty() && !std::filesystem::is_directory(parent, error))
    refuse(directory, "its parent " + parent.string() + " is not a directory");
  if (withParents)
    std::filesystem::create_directories(directory, error);
  else
    std::filesystem::create_directory(directory, error);
  // A create call that succeeds clears error, so what the queries above left in it does not count.
  if (error) refuse(directory, error.message());
}

}  // namespace

std::filesystem::path prepareDataDirectory(const std::optional<std::filesystem::path>& named) {
  const std::filesystem::path directory = named.value_or(defaultDataDirectory());
  createDirectory(directory, !named.has_value());
  return directory;
}

}  // namespace orvane::cli
