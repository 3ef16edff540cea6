/*
 * Shortens the text only while painting, so text() keeps the full string and a resize needs no
 * bookkeeping.
 */
#include "ui/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace orvane::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  // Ignored keeps a long text from claiming width in a layout; minimumSizeHint still reserves room
  // for the ellipsis.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::minimumSizeHint() const {
  return {fontMetrics().horizontalAdvance(QStringLiteral("…")), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                        foregroundRole());
}

}  // namespace orvane::ui
