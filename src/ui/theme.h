#pragma once
// One complete theme: colour roles, accents and text styles for a palette and a brightness.

#include "ui/app_accents.h"
#include "ui/color_scheme.h"
#include "ui/text_styles.h"

namespace orvane::ui {

struct Theme {
  Brightness brightness = Brightness::dark;
  AppThemeFlavor flavor = AppThemeFlavor::emerald;
  ColorScheme scheme;
  AppAccents accents;
  TextStyles text;

  bool isDark() const { return brightness == Brightness::dark; }
};

Theme buildAppTheme(Brightness brightness, AppThemeFlavor flavor);

}  // namespace orvane::ui
