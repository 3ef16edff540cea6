#include "ui/label_style.h"

#include <QPalette>
#include <QWidget>

namespace orvane::ui {

void styleText(QWidget& label, const QFont& font, const QColor& color) {
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  label.setPalette(palette);
}

}  // namespace orvane::ui
