/*
 * Gives each palette its name and description in the reader's language through pick. The results
 * are views of string literals, so callers may keep them.
 */
#include "i18n/localized_palette.h"

#include "i18n/language.h"

namespace orvane {

std::string_view localizedLabel(AppThemeFlavor flavor, std::string_view languageCode) {
  switch (flavor) {
    case AppThemeFlavor::emerald:
      return pick(languageCode, "Emerald", "Esmeralda");
    case AppThemeFlavor::orange:
      return pick(languageCode, "Orange", "Naranja");
    // Leaving the switch makes the last return serve high contrast and also a value without a
    // case, so a newly added palette reads as high contrast until it gets its own.
    case AppThemeFlavor::highContrast:
      break;
  }
  return pick(languageCode, "High contrast", "Alto contraste");
}

std::string_view localizedDescription(AppThemeFlavor flavor, std::string_view languageCode) {
  switch (flavor) {
    case AppThemeFlavor::emerald:
      return pick(languageCode, "Vibrant green — for a fresh, focused feel",
                  "Verde vibrante para un ambiente fresco y concentrado");
    case AppThemeFlavor::orange:
      return pick(languageCode, "Warm amber accents", "Toques cálidos de ámbar");
    // Falls out to the final return, as in localizedLabel.
    case AppThemeFlavor::highContrast:
      break;
  }
  return pick(languageCode, "Maximum legibility, bold borders", "Máxima legibilidad y bordes marcados");
}

}  // namespace orvane
