#include "ui/course_colors.h"

#include <array>

namespace orvane::ui {

QColor courseColor(std::int64_t colorIndex) {
  static constexpr std::array<QRgb, kCourseColorCount> kColors{
      0xFFF5B94F, 0xFFF4675B, 0xFFB69CF5, 0xFF45D3B4, 0xFF7BB6F5, 0xFFF58BC0, 0xFFC7E86A, 0xFFF0925B};
  const std::int64_t index = ((colorIndex % kCourseColorCount) + kCourseColorCount) % kCourseColorCount;
  return QColor::fromRgba(kColors[static_cast<std::size_t>(index)]);
}

}  // namespace orvane::ui
