#include "ui/cards/pill_tag.h"

#include <QPainter>

#include "ui/colors.h"
#include "ui/label_style.h"

namespace orvane::ui {

PillTag::PillTag(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("pillTag"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setContentsMargins(8, 2, 8, 2);
  setAlignment(Qt::AlignCenter);
}

void PillTag::setTag(const QString& text, const QColor& color, const QFont& font) {
  setVisible(!text.isEmpty());
  if (text.isEmpty()) return;
  QFont bold = font;
  bold.setBold(true);
  styleText(*this, bold, color);
  color_ = color;
  setText(text);
}

void PillTag::paintEvent(QPaintEvent* event) {
  // Fully rounded: the radius is half of the height.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(color_, 0.14));
  const qreal radius = height() / 2.0;
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
  painter.end();
  QLabel::paintEvent(event);
}

}  // namespace orvane::ui
