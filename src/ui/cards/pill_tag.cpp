/*
 * Styles a label as a rounded tag, or hides it before colour and font are looked at.
 */
#include "ui/cards/pill_tag.h"

#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::ui {

PillTag::PillTag(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("pillTag"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PillTag::setTag(const QString& text, const QColor& color, const QFont& font) {
  setVisible(!text.isEmpty());
  if (text.isEmpty()) return;
  QFont bold = font;
  bold.setBold(true);
  // Fully rounded: the radius is half of the label's height.
  styleFill(*this, color, 0.14, (QFontMetrics(bold).height() + 4) / 2);
  styleText(*this, bold, color);
  padLabel(*this, 2, 8);
  setText(text);
}

}  // namespace orvane::ui
