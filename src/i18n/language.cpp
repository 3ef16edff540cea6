/*
 * Checks codes against the supported list and chooses between two texts. Codes are compared
 * exactly, so "ES" is unsupported and picks English.
 */
#include "i18n/language.h"

#include <algorithm>

namespace orvane {

bool isSupportedLanguage(std::string_view code) {
  return std::find(kSupportedLanguageCodes.begin(), kSupportedLanguageCodes.end(), code) !=
         kSupportedLanguageCodes.end();
}

std::string_view pick(std::string_view languageCode, std::string_view english, std::string_view spanish) {
  return languageCode == "es" ? spanish : english;
}

}  // namespace orvane
