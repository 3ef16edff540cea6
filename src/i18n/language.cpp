/*
 * Takes the list of embedded catalogues as the one source of what the interface supports, so a
 * code is supported exactly when it stands in that list.
 */
#include "i18n/language.h"

#include <algorithm>

#include "i18n/catalogue.h"
#include "i18n/embedded_catalogues.h"

namespace orvane {

std::span<const std::string_view> supportedLanguageCodes() {
  return embeddedCatalogueLanguages();
}

bool isSupportedLanguage(std::string_view code) {
  const auto codes = supportedLanguageCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string languageName(std::string_view code) {
  // The name is copied into a string before the temporary catalogue is destroyed.
  return std::string(Catalogue(code).i18nc("the name of the catalogue's language, in itself", "English"));
}

}  // namespace orvane
