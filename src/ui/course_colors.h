#pragma once
// The eight colours that tell courses apart, the same in every palette and brightness.

#include <QColor>
#include <cstdint>

namespace orvane::ui {

// The colour of a course's `colorIndex`, taken modulo 8 with a non-negative remainder.
QColor courseColor(std::int64_t colorIndex);

inline constexpr int kCourseColorCount = 8;

}  // namespace orvane::ui
