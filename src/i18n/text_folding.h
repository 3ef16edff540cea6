#pragma once
// Texts compared the way a reader compares names: "Química" and "QUIMICA" are the same name.

#include <string>
#include <string_view>

namespace orvane {

// `text` (UTF-8) without accents and in case-folded form; bytes that are not UTF-8 pass as U+FFFD.
std::string foldedForMatching(std::string_view text);

}  // namespace orvane
