/*
 * Maps each colour palette to its label and description in the catalogue's language, with the
 * high-contrast texts after the switch as the answer for whatever returns nothing inside it.
 */
#include "i18n/localized_palette.h"

#include "i18n/catalogue.h"

namespace orvane {

std::string_view localizedLabel(AppThemeFlavor flavor, const Catalogue& texts) {
  switch (flavor) {
    case AppThemeFlavor::emerald:
      return texts.i18n("Emerald");
    case AppThemeFlavor::orange:
      return texts.i18n("Orange");
    case AppThemeFlavor::highContrast:
      // Breaking out here leaves a return at the end of every path without a default label, so
      // compilers can still warn about a palette that has no case.
      break;
  }
  return texts.i18n("High contrast");
}

std::string_view localizedDescription(AppThemeFlavor flavor, const Catalogue& texts) {
  switch (flavor) {
    case AppThemeFlavor::emerald:
      return texts.i18n("Vibrant green — for a fresh, focused feel");
    case AppThemeFlavor::orange:
      return texts.i18n("Warm amber accents");
    case AppThemeFlavor::highContrast:
      break;
  }
  return texts.i18n("Maximum legibility, bold borders");
}

}  // namespace orvane
