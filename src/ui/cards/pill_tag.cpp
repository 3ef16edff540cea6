#include "ui/cards/pill_tag.h"

#include "ui/style_sheet.h"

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
  setFont(bold);
  setText(text);
  // Fully rounded: the radius is half of the label's height.
  const int radius = (QFontMetrics(bold).height() + 4) / 2;
  setStyleSheetIfChanged(
      *this, QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: 2px 8px; }")
                 .arg(cssColor(color), cssColor(color, 0.14))
                 .arg(radius));
}

}  // namespace orvane::ui
