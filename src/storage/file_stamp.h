#pragma once
// What tells one version of a file from another without reading it: which file the path names, how
// long it is and when it was last written.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvane {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;

  bool sameFileAs(const FileStamp& other) const { return device == other.device && inode == other.inode; }
  bool operator==(const FileStamp&) const = default;
};

// Absent when nothing is at the path or it cannot be examined.
std::optional<FileStamp> stampOf(const std::filesystem::path& file);

}  // namespace orvane
