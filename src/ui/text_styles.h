#pragma once
// The type scale: display, headline and large titles in "Fraunces", everything else in "Nunito Sans".

#include <QColor>
#include <QFont>

#include "ui/color_scheme.h"

namespace orvane::ui {

struct TextStyle {
  QFont font;  // family, pixel size, weight and letter spacing
  int lineHeight = 0;
  QColor color;
};

struct TextStyles {
  TextStyle displayLarge, displayMedium, displaySmall;
  TextStyle headlineLarge, headlineMedium, headlineSmall;
  TextStyle titleLarge, titleMedium, titleSmall;
  TextStyle bodyLarge, bodyMedium, bodySmall;
  TextStyle labelLarge, labelMedium, labelSmall;
};

inline constexpr const char* kDisplayFamily = "Fraunces";
inline constexpr const char* kTextFamily = "Nunito Sans";

// Coloured `onSurface`, except the small body style in `onSurfaceVariant`.
TextStyles textStylesFor(const ColorScheme& scheme);

}  // namespace orvane::ui
