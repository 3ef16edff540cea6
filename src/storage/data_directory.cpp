/*
 * Picks the data directory from the environment, trying XDG_DATA_HOME first and then HOME.
 */
#include "storage/data_directory.h"

#include <cstdlib>

#include "models/errors.h"

namespace orvane {

std::filesystem::path defaultDataDirectory() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && std::filesystem::path(dataHome).is_absolute())
    return std::filesystem::path(dataHome) / "orvane-study";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, since it would give a path relative to the working directory.
  if (!home || !*home)
    throw StorageError("Neither XDG_DATA_HOME nor HOME is set; there is no place for the data");
  return std::filesystem::path(home) / ".local" / "share" / "orvane-study";
}

}  // namespace orvane
