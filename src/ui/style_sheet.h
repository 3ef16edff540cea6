#pragma once
// How a Theme reaches standard widgets: the application palette and one style sheet.

#include <QPalette>
#include <QString>

#include "ui/theme.h"

class QWidget;

namespace orvane::ui {

QPalette paletteFor(const Theme& theme);

// The application's one style sheet (the resource look.qss) with the theme's colours filled in: cards,
// filled, outlined and text buttons, fields, dialogs, dividers and sliders by object name and the
// "variant" property. Set after the theme's palette, which it reads.
QString styleSheetFor(const Theme& theme);

// "rgba(r, g, b, a)" for a style sheet, with `opacity` applied to the colour's own alpha.
QString cssColor(const QColor& color, double opacity = 1.0);

// Gives `widget` the style sheet `sheet` unless it has it already: applying one costs a style
// resolution of the widget and its children, which refreshes of long lists cannot afford.
void setStyleSheetIfChanged(QWidget& widget, const QString& sheet);

}  // namespace orvane::ui
