/*
 * Moves whole texts between memory and disk through POSIX descriptors and turns system errors into
 * StorageError. Reads open the file, check what was opened when a limit is given, and collect the
 * bytes in readAll. Writes resolve links first, then replace a regular or new file by a renamed
 * copy, or write straight into anything else. FileDescriptor owns each open descriptor, so a throw
 * closes it too.
 */
#include "backup/text_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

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

// One write may take only part of the text, so the loop drops that part and offers the rest: of 10
// bytes with 4 taken, 6 remain. On failure errno is left for the caller's message.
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
  // The copy sits in the same folder because rename cannot cross file systems. mkstemp fills in
  // the X's in place, so `temporary` then holds the real name.
  std::string temporary = file.string() + ".XXXXXX";
  FileDescriptor out(::mkstemp(temporary.data()));
  if (out.get() < 0) fail("write", file, errno);
  struct stat existing {};
  // The order matters: fsync and close must succeed before rename, or the final name could point
  // to data that never reached the disk. A failed stat counts as no earlier file and leaves
  // mkstemp's owner-only mode.
  const bool written =
      (::stat(file.c_str(), &existing) != 0 || ::fchmod(out.get(), existing.st_mode & 07777) == 0) &&
      writeAll(out.get(), text) && ::fsync(out.get()) == 0 && out.close() &&
      std::rename(temporary.c_str(), file.c_str()) == 0;
  if (!written) {
    // unlink may overwrite errno, so the cause is kept first.
    const int error = errno;
    ::unlink(temporary.c_str());
    fail("write", file, error);
  }
}

// Reads until the end, or until more than `largest` bytes came, whichever is first.
std::string readAll(int fd, const std::filesystem::path& file, std::uintmax_t largest) {
  std::string text;
  char buffer[65536];
  while (text.size() <= largest) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) fail("read", file, errno);
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

std::string refusalText(FileRefusedError::Reason reason, const std::filesystem::path& file) {
  return "Could not read " + file.string() +
         (reason == FileRefusedError::Reason::tooLarge ? ": too large" : ": not a regular file");
}

}  // namespace

FileRefusedError::FileRefusedError(Reason reason, const std::filesystem::path& file)
    : StorageError(refusalText(reason, file)), reason_(reason) {}

std::string readTextFile(const std::filesystem::path& file) {
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) fail("read", file, errno);
  return readAll(in.get(), file, std::numeric_limits<std::uintmax_t>::max());
}

std::string readTextFile(const std::filesystem::path& file, std::uintmax_t largest) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (in.get() < 0) fail("read", file, errno);
  struct stat status {};
  // Asking about the open descriptor, not the path, ensures that the file checked is the one read.
  if (::fstat(in.get(), &status) != 0) fail("read", file, errno);
  using Reason = FileRefusedError::Reason;
  if (!S_ISREG(status.st_mode)) throw FileRefusedError(Reason::notARegularFile, file);
  if (static_cast<std::uintmax_t>(status.st_size) > largest) throw FileRefusedError(Reason::tooLarge, file);
  std::string text = readAll(in.get(), file, largest);
  // The file can grow after fstat. readAll stops once past the limit, so a longer text means it
  // was exceeded.
  if (text.size() > largest) throw FileRefusedError(Reason::tooLarge, file);
  return text;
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
