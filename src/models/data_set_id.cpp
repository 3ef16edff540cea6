/*
 * Makes random data set ids and checks the form of given ones.
 */
#include "models/data_set_id.h"

#include <algorithm>
#include <random>

namespace orvane {

std::string newDataSetId() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device random;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = random();
    // Digits come out lowest four bits first, so a draw of 0x1234abcd adds "dcba4321"; four draws
    // give 32 digits.
    for (int j = 0; j < 8; ++j, bits >>= 4) id += kDigits[bits & 0xF];
  }
  return id;
}

bool isDataSetId(std::string_view text) {
  const auto allowed = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  };
  return text.size() >= 8 && text.size() <= 64 && std::all_of(text.begin(), text.end(), allowed);
}

}  // namespace orvane
