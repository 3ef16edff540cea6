#pragma once
// The languages of the interface: English, the source, and every language with a catalogue.

#include <span>
#include <string>
#include <string_view>

namespace orvane {

// In the order the interface offers them.
std::span<const std::string_view> supportedLanguageCodes();

bool isSupportedLanguage(std::string_view code);

// The language's name in itself ("English", "Español"), as a list of languages shows it.
std::string languageName(std::string_view code);

}  // namespace orvane
