/*
 * Builds a stamp from two queries of the path, one for device, inode and size and one for the
 * write time, and gives none when either fails.
 */
#include "storage/file_stamp.h"

#include <sys/stat.h>

namespace orvane {

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(file, error);
  // The file can vanish between the two queries.
  if (error) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::int64_t>(status.st_size),
                   std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

}  // namespace orvane
