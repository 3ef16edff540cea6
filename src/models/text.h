#pragma once
// Small text helpers shared by the record checks.

#include <string>
#include <string_view>

namespace orvane {

// `text` without white space at both ends.
std::string trimmed(std::string_view text);

// True when `text` holds nothing but white space.
bool isBlank(std::string_view text);

}  // namespace orvane
