/*
 * Assembles a theme whose text colours come from the same scheme that it stores.
 */
#include "ui/theme.h"

namespace orvane::ui {

Theme buildAppTheme(Brightness brightness, AppThemeFlavor flavor) {
  const ColorScheme scheme = schemeFor(flavor, brightness);
  return {brightness, flavor, scheme, AppAccents::forPalette(flavor, brightness), textStylesFor(scheme)};
}

}  // namespace orvane::ui
