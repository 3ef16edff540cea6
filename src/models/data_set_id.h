#pragma once
// The id that tells one data set from every other: random, so two machines never make the same one.

#include <string>
#include <string_view>

namespace orvane {

// 32 lower-case hexadecimal digits (128 random bits).
std::string newDataSetId();

// Whether `text` has the form of a data set id that is safe to build calendar event ids from:
// 8 to 64 letters, digits or hyphens.
bool isDataSetId(std::string_view text);

}  // namespace orvane
