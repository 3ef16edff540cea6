#pragma once

#include <unistd.h>

#include <utility>

namespace orvane {

// Closes its descriptor when the scope ends, whichever way it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closes now; after a write, a failure here can mean the data never reached the disk.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
  // Hands the descriptor on, to be closed by its new owner.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace orvane
