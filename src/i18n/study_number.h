#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Reads a number typed into a form: white space at both ends is ignored and a decimal comma reads
// like a decimal point, in either language. Nothing for text that is not a plain decimal number
// (an optional sign, digits, at most one separator), such as "", "abc" or "1.234,5".
std::optional<double> parseStudyNumber(std::string_view text);

}  // namespace orvane
