#pragma once
// Icons the application's style sheet names, drawn by the program rather than read from files: a sheet
// takes images only by name, and a name like "expand_more-ff49454f-18.orvaneicon" now draws that
// Material icon in that colour (ARGB, hex) and size. Nothing is written anywhere for it.

#include <QColor>
#include <QString>

namespace orvane::ui {

// The name under which a style sheet finds `icon` in `color` at `size` pixels.
QString sheetIconName(const QString& icon, const QColor& color, int size);

}  // namespace orvane::ui
