/*
 * Strips group and other permissions from a directory or a regular file. Both entry points go
 * through one helper and differ in the kind of file they accept and in whether a link is followed;
 * failures surface as StorageError with the path and the system's reason.
 */
#include "storage/private_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "models/errors.h"

namespace orvane {
namespace {

constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, const std::string& why) {
  throw StorageError("Could not " + what + " " + path.string() + ": " + why);
}

void tighten(const std::filesystem::path& path, bool (*isKind)(mode_t), bool followLink) {
  struct stat status {};
  // With lstat a link reports its own type, so the regular-file test turns it away before chmod.
  if ((followLink ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status)) != 0) {
    if (errno == ENOENT) return;
    fail("make private", path, std::strerror(errno));
  }
  if (!isKind(status.st_mode) || (status.st_mode & kOthersAccess) == 0) return;
  // Owner bits stay as they are: 0755 becomes 0700 and 0644 becomes 0600. The last mask drops the
  // file type bits from st_mode.
  if (::chmod(path.c_str(), status.st_mode & ~kOthersAccess & 07777) != 0)
    fail("make private", path, std::strerror(errno));
}

}  // namespace

void makePrivateDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) fail("create the directory", directory, error.message());
  // A link to the directory stands for it.
  tighten(
      directory, [](mode_t mode) { return S_ISDIR(mode); }, true);
}

void keepPrivate(const std::filesystem::path& file) {
  tighten(
      file, [](mode_t mode) { return S_ISREG(mode); }, false);
}

}  // namespace orvane
