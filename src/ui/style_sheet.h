#pragma once
// How a Theme reaches standard widgets: the application palette and one style sheet.

#include <QPalette>
#include <QString>

#include "ui/theme.h"

namespace orvane::ui {

QPalette paletteFor(const Theme& theme);

// Component styles by object name and the "variant" property: cards ("card"), filled, outlined and
// text buttons, fields, dialogs, dividers and sliders.
QString styleSheetFor(const Theme& theme);

// "rgba(r, g, b, a)" for a style sheet, with `opacity` applied to the colour's own alpha.
QString cssColor(const QColor& color, double opacity = 1.0);

}  // namespace orvane::ui
