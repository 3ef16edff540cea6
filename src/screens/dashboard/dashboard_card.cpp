/*
 * Styling helpers that the dashboard's cards call from their constructors and refreshes. The card
 * frames are marked by a dynamic property that the style reads, while fonts, icons and pixmaps are
 * compared with what the widget has before they are set.
 */
#include "screens/dashboard/dashboard_card.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>

#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/theme.h"

namespace orvane::screens::dashboard {

void setWidgetFont(QWidget& widget, const QFont& font) {
  if (widget.font() != font) widget.setFont(font);
}

void setMaterialIcon(QAbstractButton& button, const QString& name, bool filled, const QColor& color,
                     int size) {
  const QIcon icon = ui::materialIcon(name, filled, color, size);
  // Equal cache keys mean the same shared icon, so this skips the work when materialIcon() hands
  // back an icon it gave before; a newly built icon has a new key and is set again.
  if (button.icon().cacheKey() != icon.cacheKey()) button.setIcon(icon);
  if (button.iconSize() != QSize(size, size)) button.setIconSize(QSize(size, size));
}

void setMaterialPixmap(QLabel& label, const QString& name, bool filled, const QColor& color, int size) {
  const QPixmap pixmap = ui::materialIcon(name, filled, color, size).pixmap(size);
  if (label.pixmap().cacheKey() != pixmap.cacheKey()) label.setPixmap(pixmap);
}

void styleCard(QFrame& card) {
  card.setProperty("surface", QStringLiteral("card"));
}

void styleTintedCard(QFrame& card) {
  card.setProperty("surface", QStringLiteral("tinted"));
}

void styleCaption(QLabel& label, const ui::Theme& theme, const QColor& color) {
  QFont font = theme.text.labelMedium.font;
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
  ui::styleText(label, font, color);
}

// Both texts are escaped before the tags go in, so markup in a course or topic name shows as plain
// characters. The marker is searched for in the escaped sentence and so must hold no character
// that escaping changes. "{count} left" with "3 sessions" becomes "<b>3 sessions</b> left".
QString withBoldPart(const QString& sentence, const QString& marker, const QString& bold,
                     const QColor& color) {
  const QString style =
      color.isValid() ? QStringLiteral(" style=\"color: %1\"").arg(color.name()) : QString();
  QString escaped = sentence.toHtmlEscaped();
  return escaped.replace(marker, QStringLiteral("<b%1>%2</b>").arg(style, bold.toHtmlEscaped()));
}

}  // namespace orvane::screens::dashboard
