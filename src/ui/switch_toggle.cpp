/*
 * Draws a checkable button as a sliding switch. A toggle runs one animation between 0 and 1, and
 * paintEvent takes position and colours from its current value, not from the checked state. Theme
 * changes only ask for a repaint, since the colours are read afresh each time.
 */
#include "ui/switch_toggle.h"

#include <QPainter>

#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::ui {

SwitchToggle::SwitchToggle(AppScope& scope, QWidget* parent) : QAbstractButton(parent), scope_(scope) {
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
  slide_.setDuration(150);
  slide_.setStartValue(0.0);
  slide_.setEndValue(1.0);
  slide_.setCurrentTime(0);
  connect(&slide_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    // start() leaves a running animation alone, so toggling in mid-slide turns the thumb round
    // where it is.
    slide_.setDirection(on ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    // A hidden switch jumps to its end position, so it does not slide when it is first shown.
    if (isVisible())
      slide_.start();
    else
      slide_.setCurrentTime(on ? slide_.duration() : 0);
  });
  connect(&scope_, &AppScope::themeChanged, this, qOverload<>(&QWidget::update));
}

void SwitchToggle::paintEvent(QPaintEvent*) {
  const ColorScheme& s = scope_.theme().scheme;
  const double on = slide_.currentValue().toDouble();
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(isEnabled() ? 1.0 : 0.38);
  // The outline fades out as the track fills with the primary colour.
  painter.setPen(QPen(withOpacity(s.outline, 1 - on), 2));
  painter.setBrush(lerpColor(s.surfaceContainerHighest, s.primary, on));
  painter.drawRoundedRect(track.adjusted(1, 1, -1, -1), track.height() / 2, track.height() / 2);
  // The thumb grows from 16 to 24 as it slides to the on side.
  const double diameter = 16 + 8 * on;
  // At 52 by 32 the track is 50 by 30 from x = 1, so the centre travels from 16 to 36.
  const double centreX = track.left() + track.height() / 2 + (track.width() - track.height()) * on;
  painter.setPen(Qt::NoPen);
  painter.setBrush(lerpColor(s.onSurfaceVariant, s.onPrimary, on));
  painter.drawEllipse(QPointF(centreX, track.center().y()), diameter / 2, diameter / 2);
  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(scope_.theme().accents.accent, 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
  }
}

}  // namespace orvane::ui
