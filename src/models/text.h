#pragma once
// Small text helpers shared by the record checks.

#include <string>
#include <string_view>

namespace orvane {

// `text` without white space at both ends.
std::string trimmed(std::string_view text);

// True when `text` holds nothing but white space.
bool isBlank(std::string_view text);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values beyond U+10FFFF).
bool isValidUtf8(std::string_view text);

// `text` with each byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace orvane
