// orvane-catalogue-check FILE.mo: fails when a translation in the compiled catalogue carries other
// placeholders than its source text. Run by the build on every catalogue.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "i18n/placeholders.h"

namespace {

std::uint32_t word(const std::string& file, std::size_t at) {
  std::uint32_t value = 0;
  if (at + 4 <= file.size()) std::memcpy(&value, file.data() + at, 4);
  return value;
}

// The string of entry `index` in the table at `table` of a .mo file, or nothing when out of bounds.
std::string_view entry(const std::string& file, std::uint32_t table, std::uint32_t index) {
  const std::uint32_t length = word(file, table + index * 8);
  const std::uint32_t offset = word(file, table + index * 8 + 4);
  if (std::size_t(offset) + length > file.size()) return {};
  return std::string_view(file).substr(offset, length);
}

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\0', at);
    parts.push_back(text.substr(at, end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orvane-catalogue-check FILE.mo\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (word(file, 0) != 0x950412de) {
    std::cerr << argv[1] << ": not a compiled catalogue\n";
    return 1;
  }
  const std::uint32_t count = word(file, 8), originals = word(file, 12), translations = word(file, 16);
  int faults = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view source = entry(file, originals, i);
    if (source.empty()) continue;  // the header
    if (const std::size_t context = source.find('\4'); context != std::string_view::npos)
      source.remove_prefix(context + 1);
    const auto sources = split(source);
    const std::string_view plural = sources.size() > 1 ? sources[1] : std::string_view();
    if (!orvane::placeholdersAgree(sources[0], plural, split(entry(file, translations, i)))) {
      std::cerr << argv[1] << ": the translation of \"" << sources[0]
                << "\" does not carry exactly its placeholders\n";
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}
