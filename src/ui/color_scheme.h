/*
 * Groups colour roles so that widgets can take a whole set by value from schemeFor; the on…
 * colours go with the fill they are named after, as error and onError do on a destructive button.
 */
#pragma once
// The colour roles of one palette in one brightness.

#include <QColor>

#include "models/appearance.h"

namespace orvane::ui {

enum class Brightness { light, dark };

// A role that is never assigned stays an invalid QColor.
struct ColorScheme {
  QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
  QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
  QColor tertiary, onTertiary;
  QColor error, onError;
  QColor surface, onSurface;
  QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
      surfaceContainerHighest;
  QColor onSurfaceVariant, outline, outlineVariant;
  QColor background, onBackground;
};

ColorScheme schemeFor(AppThemeFlavor flavor, Brightness brightness);

}  // namespace orvane::ui
