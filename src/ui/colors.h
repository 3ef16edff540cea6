#pragma once
// Colour arithmetic shared by the theme and the custom-painted widgets.

#include <QColor>

namespace orvane::ui {

// Blends two colours channel by channel, alpha included (0 gives `from`, 1 gives `to`).
QColor lerpColor(const QColor& from, const QColor& to, double t);

// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(const QColor& color, double opacity);

}  // namespace orvane::ui
