/*
 * Turns pointer and keyboard input into one picked part and shows that pick as an outline, a line
 * of text, a tooltip and an accessible name. Subclasses supply the parts and draw them; the pick
 * lives here in current_, which is either empty or a valid index as long as dataChanged is called
 * after each change of data. Changes of pick or title end in showCurrent, which renews the
 * accessible name and schedules a repaint.
 */
#include "screens/progress/progress_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/accessible_role.h"
#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::screens::progress {

ProgressChart::ProgressChart(AppScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends move events only while a button is held, and hovering would pick
  // nothing.
  setMouseTracking(true);
  ui::setAccessibleRole(*this, QAccessible::Chart);
}

void ProgressChart::setTexts(const QString& title, const QString& alternative) {
  title_ = title;
  setAccessibleDescription(alternative);
  showCurrent();
}

void ProgressChart::dataChanged() {
  if (current_ && *current_ >= partCount()) current_.reset();
  showCurrent();
}

QString ProgressChart::currentValue() const {
  return current_ ? partValue(*current_) : QString();
}

void ProgressChart::setCurrent(int index) {
  if (index < 0 || index >= partCount()) return;
  current_ = index;
  showCurrent();
}

// The name carries the picked value, so that a screen reader reads it as the arrows move.
void ProgressChart::showCurrent() {
  const QString value = currentValue();
  setAccessibleName(value.isEmpty() ? title_ : title_ + QStringLiteral(": ") + value);
  update();
}

// The result may lie outside the parts, such as -1 for Left on part 0; keyPressEvent clamps it.
int ProgressChart::partAfterKey(int index, int key) const {
  if (key == Qt::Key_Left) return index - 1;
  if (key == Qt::Key_Right) return index + 1;
  return index;
}

void ProgressChart::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (!arrow && key != Qt::Key_Home && key != Qt::Key_End) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (partCount() == 0) return;
  // With nothing picked yet, any of the handled keys, Home and End included, lands on firstPart().
  int next = !current_             ? firstPart()
             : key == Qt::Key_Home ? 0
             : key == Qt::Key_End  ? partCount() - 1
                                   : partAfterKey(*current_, key);
  next = std::clamp(next, 0, partCount() - 1);
  // A key that leads nowhere new, such as Right on the last part, is not announced again. The
  // announcement below comes after setCurrent, which has by then put the new value into the
  // accessible name.
  if (current_ == next) return;
  setCurrent(next);
  ui::announce(*this);
}

void ProgressChart::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  for (int i = 0; i < partCount(); ++i) {
    if (!partRect(i).contains(at)) continue;
    if (current_ != i) setCurrent(i);
    QToolTip::showText(event->globalPosition().toPoint(), currentValue(), this);
    return;
  }
  // Between parts only the tooltip goes away; the pick stays, so its value remains readable under
  // the picture.
  QToolTip::hideText();
}

void ProgressChart::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  QToolTip::hideText();
}

void ProgressChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!current_ && partCount() > 0) current_ = firstPart();
  showCurrent();
}

void ProgressChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // The outline is thicker and in the accent colour only with focus, so losing focus needs a
  // repaint although the pick stays.
  update();
}

void ProgressChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const ui::Theme& theme = scope_.theme();
  paintChart(painter, theme);
  // Drawn after paintChart so that the outline lies over the part, 2 pixels outside it. The brush
  // is cleared because a subclass may leave one set, which would fill the part over.
  if (current_) {
    painter.setPen(
        QPen(hasFocus() ? theme.accents.accent : theme.scheme.onSurfaceVariant, hasFocus() ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(partRect(*current_).adjusted(-2, -2, 2, 2), 4, 4);
  }
  const QRectF readout(0, height() - kReadoutHeight, width(), kReadoutHeight);
  painter.setFont(theme.text.labelMedium.font);
  painter.setPen(current_ ? theme.scheme.onSurface : theme.scheme.onSurfaceVariant);
  const QString text = current_ ? currentValue()
                                : scope_.i18n("Point at a part, or focus the picture and use the arrow keys");
  painter.drawText(readout, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, width()));
}

}  // namespace orvane::screens::progress
