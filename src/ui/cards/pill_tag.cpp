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
  // Fully rounded: the radius is half of the label's height. The sheet goes before the font, which a
  // widget's first style sheet would reset.
  const int radius = (QFontMetrics(bold).height() + 4) / 2;
  setStyleSheetIfChanged(
      *this, QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: 2px 8px; }")
                 .arg(cssColor(color), cssColor(color, 0.14))
                 .arg(radius));
  setFont(bold);
  setText(text);
}

}  // namespace orvane::ui
