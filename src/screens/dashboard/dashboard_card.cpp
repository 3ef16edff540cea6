#include "screens/dashboard/dashboard_card.h"

#include <QFrame>
#include <QLabel>

#include "ui/colors.h"
#include "ui/style_sheet.h"
#include "ui/theme.h"

namespace orvane::screens::dashboard {

void styleCard(QFrame& card, const ui::Theme& theme) {
  card.setStyleSheet(
      QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 24px; }")
          .arg(card.objectName(), ui::cssColor(theme.scheme.surfaceContainer),
               ui::cssColor(theme.scheme.outlineVariant)));
}

void styleTintedCard(QFrame& card, const ui::Theme& theme) {
  const QColor tint =
      ui::lerpColor(theme.scheme.surfaceContainer, theme.accents.action, theme.isDark() ? 0.16 : 0.08);
  card.setStyleSheet(
      QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 24px; }")
          .arg(card.objectName(), ui::cssColor(tint), ui::cssColor(theme.accents.action, 0.35)));
}

void styleText(QLabel& label, const ui::TextStyle& style, const QColor& color) {
  label.setFont(style.font);
  label.setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                          .arg(ui::cssColor(color.isValid() ? color : style.color)));
}

void styleCaption(QLabel& label, const ui::Theme& theme, const QColor& color) {
  QFont font = theme.text.labelMedium.font;
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
  label.setFont(font);
  label.setStyleSheet(
      QStringLiteral("color: %1; background: transparent; border: none;").arg(ui::cssColor(color)));
}

QString withBoldPart(const QString& sentence, const QString& marker, const QString& bold,
                     const QColor& color) {
  const QString style =
      color.isValid() ? QStringLiteral(" style=\"color: %1\"").arg(color.name()) : QString();
  QString escaped = sentence.toHtmlEscaped();
  return escaped.replace(marker, QStringLiteral("<b%1>%2</b>").arg(style, bold.toHtmlEscaped()));
}

}  // namespace orvane::screens::dashboard
