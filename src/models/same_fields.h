#pragma once
// Records compare by id; whether two of them, or two lists of them, hold the same values throughout.

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvane {

template <typename Record>
bool sameFields(const Record& a, const Record& b) {
  return a.toJson() == b.toJson();
}

template <typename Record>
bool sameFields(const std::vector<Record>& a, const std::vector<Record>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Record& x, const Record& y) { return sameFields(x, y); });
}

}  // namespace orvane
