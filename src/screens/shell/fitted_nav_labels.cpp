#include "screens/shell/fitted_nav_labels.h"

#include <QFontMetricsF>
#include <algorithm>

namespace orvane::screens {

double fittedLabelScale(const QStringList& labels, const QFont& style, int windowWidth) {
  if (labels.isEmpty() || style.pixelSize() <= 0) return 1.0;
  const QFontMetricsF metrics(style);
  double widest = 0;
  for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
  const double room = static_cast<double>(windowWidth) / static_cast<double>(labels.size()) - 8;
  if (widest <= room || widest <= 0) return 1.0;
  return std::max(room, 0.0) / widest;
}

QFont scaledLabelFont(const QFont& style, double scale) {
  QFont font = style;
  // Rounded down: fonts are drawn at whole pixel sizes, and rounding up could cut the widest label.
  font.setPixelSize(std::max(1, static_cast<int>(style.pixelSize() * scale)));
  font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing() * scale);
  return font;
}

}  // namespace orvane::screens
