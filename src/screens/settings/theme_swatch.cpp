/*
 * Paints three outlined circles in the sample colours of one palette. The palette is fixed at
 * construction, while the outline colour comes from setOutline, which also schedules a repaint.
 */
#include "screens/settings/theme_swatch.h"

#include <QPainter>
#include <array>

namespace orvane::screens {
namespace {

// High contrast breaks out of the switch to the final return, which also serves a value outside
// the enum.
std::array<QRgb, 3> sampleColors(AppThemeFlavor flavor) {
  switch (flavor) {
    case AppThemeFlavor::emerald:
      return {0xFF5BE79B, 0xFF3DDC84, 0xFF11A45E};
    case AppThemeFlavor::orange:
      return {0xFFE8963E, 0xFFF0C94B, 0xFFF1B7A0};
    case AppThemeFlavor::highContrast:
      break;
  }
  return {0xFF000000, 0xFFFFE500, 0xFF00E0FF};
}

constexpr int kDiameter = 16;
constexpr int kGap = 6;

}  // namespace

ThemeSwatch::ThemeSwatch(AppThemeFlavor flavor, QWidget* parent) : QWidget(parent), flavor_(flavor) {
  setFixedSize(sizeHint());
}

void ThemeSwatch::setOutline(const QColor& outline) {
  outline_ = outline;
  update();
}

void ThemeSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(outline_, 1));
  // Right-aligned, so the swatches of every row line up at the card's edge.
  double x = width() - 3 * kDiameter - 2 * kGap - 0.5;
  // At the fixed size of 64 by 20 the circles start at x 3.5 and y 2. The last ends at 63.5, and
  // half of the 1-pixel outline brings it to exactly 64, so it isn't cut.
  const double y = (height() - kDiameter) / 2.0;
  for (const QRgb color : sampleColors(flavor_)) {
    painter.setBrush(QColor::fromRgba(color));
    painter.drawEllipse(QRectF(x, y, kDiameter, kDiameter));
    x += kDiameter + kGap;
  }
}

}  // namespace orvane::screens
