#include "backup/text_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backup/file_descriptor.h"
#include "models/errors.h"

namespace orvane {
namespace {

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& file, int error) {
  throw StorageError("Could not " + std::string(action) + " " + file.string() + ": " + std::strerror(error));
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void writeDirectly(const std::filesystem::path& file, std::string_view text) {
  FileDescriptor out(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (out.get() < 0 || !writeAll(out.get(), text) || !out.close()) fail("write", file, errno);
}

// A finished copy beside `file`, then renamed over it. A file replaced keeps its permissions; a new
// one is readable by its owner only, as it holds all of the student's data.
void replaceAtomically(const std::filesystem::path& file, std::string_view text) {
  std::string temporary = file.string() + ".XXXXXX";
  FileDescriptor out(::mkstemp(temporary.data()));
  if (out.get() < 0) fail("write", file, errno);
  struct stat existing {};
  const bool written =
      (::stat(file.c_str(), &existing) != 0 || ::fchmod(out.get(), existing.st_mode & 07777) == 0) &&
      writeAll(out.get(), text) && ::fsync(out.get()) == 0 && out.close() &&
      std::rename(temporary.c_str(), file.c_str()) == 0;
  if (!written) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail("write", file, error);
  }
}

}  // namespace

std::string readTextFile(const std::filesystem::path& file) {
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) fail("read", file, errno);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(in.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) fail("read", file, errno);
    if (count == 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

void writeTextFile(const std::filesystem::path& file, std::string_view text) {
  // A link is followed, so that the file it names is replaced rather than the link.
  std::error_code error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  if (error) fail("write", file, error.value());
  if (std::filesystem::exists(target, error) && !std::filesystem::is_regular_file(target, error))
    writeDirectly(target, text);
  else
    replaceAtomically(target, text);
}

}  // namespace orvane
