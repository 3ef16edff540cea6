#pragma once
// Type and colour of the calendar's labels, through the palette: a style sheet on a label would
// replace the font it was given.

class QColor;
class QFont;
class QWidget;

namespace orvane::screens {

void styleText(QWidget& label, const QFont& font, const QColor& color);

}  // namespace orvane::screens
