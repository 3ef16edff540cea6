#pragma once
// The two languages of the interface, and the one test by which a place picks its text.

#include <array>
#include <string_view>

namespace orvane {

// In the order the interface offers them.
inline constexpr std::array<std::string_view, 2> kSupportedLanguageCodes{"en", "es"};

bool isSupportedLanguage(std::string_view code);

// The Spanish text when `languageCode` is "es", else the English one.
std::string_view pick(std::string_view languageCode, std::string_view english, std::string_view spanish);

}  // namespace orvane
