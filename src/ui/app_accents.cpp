/*
 * Looks up the four accent colours of a flavor and brightness in a constant table, and blends two
 * such sets colour by colour for a theme change.
 */
#include "ui/app_accents.h"

#include "ui/colors.h"

#include <array>

namespace orvane::ui {
namespace {

// Palettes in flavor order, each light then dark.
constexpr std::array<std::array<QRgb, 4>, 6> kAccents{{
    {0xFF0E7A4A, 0xFFFFFFFF, 0xFF0E7A4A, 0xFF5C6B18},
    {0xFF3DDC84, 0xFF05261A, 0xFF5BE79B, 0xFFD3E86B},
    {0xFFEA8C3B, 0xFF3A1D08, 0xFFB5620B, 0xFF9A6B00},
    {0xFFE8963E, 0xFF3A1D08, 0xFFFFB870, 0xFFF0C94B},
    {0xFF111111, 0xFFFFFFFF, 0xFF0033CC, 0xFF6A0080},
    {0xFFFFE500, 0xFF000000, 0xFFFFE500, 0xFF00E0FF},
}};

}  // namespace

AppAccents AppAccents::forPalette(AppThemeFlavor flavor, Brightness brightness) {
  // Each flavor takes two rows, so flavor value 2 in dark reads row 2 * 2 + 1 = 5, the last one. A
  // further flavor needs two more rows here.
  const auto& c = kAccents[static_cast<std::size_t>(flavor) * 2 + (brightness == Brightness::dark ? 1 : 0)];
  return {QColor::fromRgba(c[0]), QColor::fromRgba(c[1]), QColor::fromRgba(c[2]), QColor::fromRgba(c[3])};
}

AppAccents AppAccents::lerp(const AppAccents& other, double t) const {
  return {lerpColor(action, other.action, t), lerpColor(onAction, other.onAction, t),
          lerpColor(accent, other.accent, t), lerpColor(highlight, other.highlight, t)};
}

}  // namespace orvane::ui
