#pragma once

#include <string_view>

namespace orvane {

// The program's name, the same in every language: the window's title and the side bar's heading.
inline constexpr std::string_view kProductName = "Orvane Study";

}  // namespace orvane
