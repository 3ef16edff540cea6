#pragma once
// The eight colours that tell courses apart, the same in every palette and brightness.

#include <QColor>
#include <QPixmap>
#include <cstdint>

#include "models/course.h"

namespace orvane::ui {

// Which of the eight colours a course's `colorIndex` has: modulo 8, with a non-negative remainder.
int courseColorSlot(std::int64_t colorIndex);
// The colour of a course's `colorIndex`.
QColor courseColor(std::int64_t colorIndex);

inline constexpr int kCourseColorCount = static_cast<int>(orvane::kCourseColorCount);

// A round dot of the course's colour, `diameter` across, with `margin` of clear space around it, drawn
// `scale` times as finely for sharp screens.
QPixmap courseDot(std::int64_t colorIndex, int diameter, int margin = 0, qreal scale = 1);

}  // namespace orvane::ui
