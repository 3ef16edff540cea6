#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane::cli {

// The language of what the command line says before it opens the data (its usage, its help, wrong
// usage): the one --lang names when it has a catalogue, else the one chosen in the window for the data
// directory, else English. Reads only; creates nothing.
std::string messageLanguage(std::span<const std::string_view> arguments);

}  // namespace orvane::cli
