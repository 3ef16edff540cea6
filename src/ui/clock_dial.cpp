/*
 * Paints a round dial and turns pointer positions into an hour or a minute, depending on the mode.
 * Press and drag go through chooseAt and valueAt to the setters, which store the value, request a
 * repaint and emit valueChanged. Painting and hit testing both count steps clockwise from twelve
 * o'clock, so they have to change together. The dial does not move on to minutes itself; it emits
 * hourPicked and leaves that to its owner.
 */
#include "ui/clock_dial.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::ui {
namespace {

constexpr double kLabelRadiusShare = 0.78;
// Also half the side of a label's box. At the minimum size of 220 the face radius is 106 and
// labels sit at about 83, so the selector reaches 103 and stays inside.
constexpr int kSelectorRadius = 20;

// The point on the dial for a position of `steps` out of `count`, twelve o'clock first, clockwise.
QPointF pointOnDial(QPointF centre, double radius, int steps, int count) {
  // Angle 0 points right, hence the quarter turn taken off; y grows downwards, which makes rising
  // angles run clockwise. Step 3 of 12 gives angle 0, the three o'clock point.
  const double angle = 2 * std::numbers::pi * steps / count - std::numbers::pi / 2;
  return {centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)};
}

}  // namespace

ClockDial::ClockDial(AppScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
  setMinimumSize(220, 220);
  setCursor(Qt::PointingHandCursor);
}

void ClockDial::setMode(Mode mode) {
  mode_ = mode;
  update();
}

// The value is stored unchecked, and the signal is emitted even when the hour stays the same.
void ClockDial::setHour12(int hour) {
  hour12_ = hour;
  update();
  Q_EMIT valueChanged();
}

void ClockDial::setMinute(int minute) {
  minute_ = minute;
  update();
  Q_EMIT valueChanged();
}

int ClockDial::valueAt(QPointF position) const {
  const QPointF offset = position - QRectF(rect()).center();
  // Clockwise angle from twelve o'clock, in turns.
  double turns = std::atan2(offset.x(), -offset.y()) / (2 * std::numbers::pi);
  // atan2 is negative on the left half: nine o'clock comes out as -0.25 and becomes 0.75, which is
  // hour 9 or minute 45.
  if (turns < 0) turns += 1;
  if (mode_ == Mode::hours) {
    // Just before the top, 0.98 turns round to 12; the modulo makes that 0, which reads as hour 12
    // here and as minute 0 below.
    const int hour = static_cast<int>(std::lround(turns * 12)) % 12;
    return hour == 0 ? 12 : hour;
  }
  return static_cast<int>(std::lround(turns * 60)) % 60;
}

void ClockDial::chooseAt(QPointF position) {
  if (mode_ == Mode::hours)
    setHour12(valueAt(position));
  else
    setMinute(valueAt(position));
}

void ClockDial::mousePressEvent(QMouseEvent* event) {
  chooseAt(event->position());
}

void ClockDial::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) chooseAt(event->position());
}

void ClockDial::mouseReleaseEvent(QMouseEvent*) {
  // Waiting for the release lets a drag correct the hour; a switch on the press would make the
  // rest of the drag set minutes.
  if (mode_ == Mode::hours) Q_EMIT hourPicked(hour12_);
}

void ClockDial::paintEvent(QPaintEvent*) {
  const Theme& theme = scope_.theme();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF face = QRectF(rect()).adjusted(4, 4, -4, -4);
  const double side = std::min(face.width(), face.height());
  const QPointF centre = face.center();
  const double radius = side / 2 * kLabelRadiusShare;
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme.scheme.surfaceContainerHighest);
  painter.drawEllipse(centre, side / 2, side / 2);

  const bool hours = mode_ == Mode::hours;
  // Hour 12 becomes step 0, at the top.
  const int selectedStep = hours ? hour12_ % 12 : minute_;
  const QPointF hand = pointOnDial(centre, radius, selectedStep, hours ? 12 : 60);
  painter.setPen(QPen(theme.scheme.primary, 2));
  painter.drawLine(centre, hand);
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme.scheme.primary);
  painter.drawEllipse(centre, 4, 4);
  painter.drawEllipse(hand, kSelectorRadius, kSelectorRadius);

  painter.setFont(theme.text.bodyLarge.font);
  for (int i = 0; i < 12; ++i) {
    const int value = hours ? (i == 0 ? 12 : i) : i * 5;
    const QPointF at = pointOnDial(centre, radius, i, 12);
    // In minute mode a label is highlighted only on an exact multiple of five; at minute 7 the
    // hand points between 05 and 10 and no label changes colour.
    const bool selected = hours ? value == hour12_ : value == minute_;
    painter.setPen(selected ? theme.scheme.onPrimary : theme.scheme.onSurface);
    const QRectF box(at.x() - kSelectorRadius, at.y() - kSelectorRadius, 2 * kSelectorRadius,
                     2 * kSelectorRadius);
    painter.drawText(
        box, Qt::AlignCenter,
        hours ? QString::number(value) : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
  }
}

}  // namespace orvane::ui
