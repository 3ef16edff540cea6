/*
 * Turns a course's colour number into one of a fixed set of colours and paints dots in it.
 */
#include "ui/course_colors.h"

#include <QPainter>
#include <array>

namespace orvane::ui {

int courseColorSlot(std::int64_t colorIndex) {
  // The remainder in C++ takes the sign of the dividend, hence the second step: -3 gives -3, then
  // 5; 10 gives 2, then 10, then 2 again.
  return static_cast<int>(((colorIndex % kCourseColorCount) + kCourseColorCount) % kCourseColorCount);
}

QColor courseColor(std::int64_t colorIndex) {
  static constexpr std::array<QRgb, kCourseColorCount> kColors{
      0xFFF5B94F, 0xFFF4675B, 0xFFB69CF5, 0xFF45D3B4, 0xFF7BB6F5, 0xFFF58BC0, 0xFFC7E86A, 0xFFF0925B};
  return QColor::fromRgba(kColors[static_cast<std::size_t>(courseColorSlot(colorIndex))]);
}

QPixmap courseDot(std::int64_t colorIndex, int diameter, int margin, qreal scale) {
  const int side = diameter + 2 * margin;
  QPixmap pixmap(QSize(side, side) * scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(courseColor(colorIndex));
  painter.drawEllipse(QRectF(margin * scale, margin * scale, diameter * scale, diameter * scale));
  // Set after painting, so the code above works in device pixels.
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

}  // namespace orvane::ui
