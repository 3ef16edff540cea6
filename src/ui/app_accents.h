#pragma once
// The application's own accent colours, beside the standard colour roles.

#include <QColor>

#include "ui/color_scheme.h"

namespace orvane::ui {

struct AppAccents {
  QColor action;     // fill of the main call-to-action buttons, tint of highlighted cards
  QColor onAction;   // text and icons on an `action` fill
  QColor accent;     // captions, small icons, the goal ring, the selected navigation item
  QColor highlight;  // positive or secondary figures

  static AppAccents forPalette(AppThemeFlavor flavor, Brightness brightness);

  // Each colour blended towards `other`'s at fraction t (0 keeps this, 1 gives `other`); used by the
  // theme cross-fade.
  AppAccents lerp(const AppAccents& other, double t) const;
};

}  // namespace orvane::ui
