#pragma once
// A file's bytes, as a test reads back what a program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvane::testing {

// Empty for a file that is missing or fails while it is read: a process that ends while its /proc
// entry is read fails the read itself (the C++ library throws then).
inline std::string contentOf(const std::filesystem::path& file) {
  try {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

}  // namespace orvane::testing
