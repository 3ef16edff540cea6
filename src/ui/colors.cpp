/*
 * Works out new colours from existing ones, each channel rounded to the nearest integer.
 */
#include "ui/colors.h"

#include <cmath>

namespace orvane::ui {
namespace {

int lerpChannel(int from, int to, double t) {
  // At t = 0.5, 0 to 255 gives 127.5, stored as 128. Keep t within 0–1, since QColor turns invalid
  // for channels outside 0–255.
  return static_cast<int>(std::lround(from + (to - from) * t));
}

}  // namespace

QColor lerpColor(const QColor& from, const QColor& to, double t) {
  return QColor(lerpChannel(from.red(), to.red(), t), lerpChannel(from.green(), to.green(), t),
                lerpChannel(from.blue(), to.blue(), t), lerpChannel(from.alpha(), to.alpha(), t));
}

QColor withOpacity(const QColor& color, double opacity) {
  QColor result = color;
  result.setAlpha(static_cast<int>(std::lround(color.alpha() * opacity)));
  return result;
}

}  // namespace orvane::ui
