#pragma once
// Type and colour of a label, through the palette: a style sheet on a label would
// replace the font it was given.

class QColor;
class QFont;
class QWidget;

namespace orvane::ui {

void styleText(QWidget& label, const QFont& font, const QColor& color);

}  // namespace orvane::ui
