/*
 * A TempDir owns its directory: the constructor makes it under the system's temporary directory
 * with a random name, and the destructor deletes it with its contents.
 */
#pragma once
// A fresh directory for one test, removed afterwards.

#include <filesystem>
#include <random>
#include <string>

namespace orvane::testing {

class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("orvane-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    // A test may have taken rights away from the directory; without them its entries could not be
    // listed or removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same directory a second time, perhaps while it is in use.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace orvane::testing
