/*
 * Builds the type scale for one colour scheme from a table of sizes, line heights, weights and
 * letter spacings.
 */
#include "ui/text_styles.h"

namespace orvane::ui {
namespace {

TextStyle style(const char* family, int size, int lineHeight, int weight, double letterSpacing,
                const QColor& color) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(size);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  // A QFont has no line height of its own, so it travels beside the font for the drawing code to
  // apply.
  return {font, lineHeight, color};
}

}  // namespace

TextStyles textStylesFor(const ColorScheme& scheme) {
  const QColor& on = scheme.onSurface;
  // The rows fill TextStyles by position, in the order its members are declared. A swapped row
  // still compiles but gives its style to the wrong member.
  return {
      style(kDisplayFamily, 48, 56, 700, -0.96, on),
      style(kDisplayFamily, 36, 44, 600, 0, on),
      style(kDisplayFamily, 32, 40, 600, 0, on),
      style(kDisplayFamily, 32, 40, 400, 0, on),
      style(kDisplayFamily, 28, 36, 400, 0, on),
      style(kDisplayFamily, 24, 32, 400, 0, on),
      style(kDisplayFamily, 24, 32, 400, 0, on),
      style(kTextFamily, 17, 24, 700, 0, on),
      style(kTextFamily, 16, 24, 600, 0, on),
      style(kTextFamily, 16, 24, 400, 0, on),
      style(kTextFamily, 14, 20, 400, 0, on),
      style(kTextFamily, 12, 16, 400, 0, scheme.onSurfaceVariant),
      style(kTextFamily, 16, 24, 700, 0, on),
      style(kTextFamily, 12, 16, 700, 0.6, on),
      style(kTextFamily, 11, 16, 700, 0.5, on),
  };
}

}  // namespace orvane::ui
