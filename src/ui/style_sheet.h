#pragma once
// How a Theme reaches standard widgets: the application palette and one style sheet.

#include <QPalette>
#include <QString>
#include <QVariant>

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

// Sets a property the application's style sheet selects on, and styles `widget` again when it changed:
// a sheet reads properties at polish only. Unchanged, it costs nothing, which refreshes of long lists
// need. Styled again, a widget gets back the font it had at its first polish: set fonts after this.
void setSheetProperty(QWidget& widget, const char* name, const QVariant& value);

}  // namespace orvane::ui
