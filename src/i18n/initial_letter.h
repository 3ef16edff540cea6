#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The first character of `text` (UTF-8) as a reader sees one, a letter with its accents included
// ("é" written as e and a combining accent), in upper case; empty for an empty text.
std::string initialLetter(std::string_view text);

}  // namespace orvane
