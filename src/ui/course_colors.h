#pragma once
// The eight colours that tell courses apart, the same in every palette and brightness.

#include <QColor>
#include <QPixmap>
#include <cstdint>

#include "models/course.h"

namespace orvane::ui {

// The colour of a course's `colorIndex`, taken modulo 8 with a non-negative remainder.
QColor courseColor(std::int64_t colorIndex);

inline constexpr int kCourseColorCount = static_cast<int>(orvane::kCourseColorCount);

// A round dot of the course's colour, `diameter` across, with `margin` of clear space around it, drawn
// `scale` times as finely for sharp screens.
QPixmap courseDot(std::int64_t colorIndex, int diameter, int margin = 0, qreal scale = 1);

}  // namespace orvane::ui
