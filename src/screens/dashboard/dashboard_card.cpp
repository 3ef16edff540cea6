/*
 * Gives the dashboard's cards their shared look and spares them needless redrawing. The card
 * styles only set a "surface" property for the application's style sheet to match, while captions
 * are styled directly from the theme. The font and icon setters compare with what the widget
 * already has before they change it. withBoldPart() builds the HTML for sentences with one
 * emphasised part.
 */
#include "screens/dashboard/dashboard_card.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>

#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/theme.h"

namespace orvane::screens::dashboard {

namespace {

// What an icon was drawn from, kept on the widget so the same icon is not drawn again.
bool iconChanged(QWidget& widget, const QString& name, bool filled, const QColor& color, int size) {
  // Whatever changes the drawing must be in this key, or a widget would keep its old icon. The
  // colour goes in with its alpha.
  const QString key = QStringLiteral("%1/%2/%3/%4").arg(name).arg(filled).arg(color.rgba()).arg(size);
  // A widget without an icon yet has no such property and reads as an empty string, which never
  // equals a key, so the first call draws.
  if (widget.property("iconKey").toString() == key) return false;
  widget.setProperty("iconKey", key);
  return true;
}

}  // namespace

void setWidgetFont(QWidget& widget, const QFont& font) {
  if (widget.font() != font) widget.setFont(font);
}

void setMaterialIcon(QAbstractButton& button, const QString& name, bool filled, const QColor& color,
                     int size) {
  if (!iconChanged(button, name, filled, color, size)) return;
  button.setIcon(ui::materialIcon(name, filled, color, size));
  button.setIconSize(QSize(size, size));
}

void setMaterialPixmap(QLabel& label, const QString& name, bool filled, const QColor& color, int size) {
  if (iconChanged(label, name, filled, color, size))
    label.setPixmap(ui::materialIcon(name, filled, color, size).pixmap(size));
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

QString withBoldPart(const QString& sentence, const QString& marker, const QString& bold,
                     const QColor& color) {
  const QString style =
      color.isValid() ? QStringLiteral(" style=\"color: %1\"").arg(color.name()) : QString();
  // Escaping comes before the bold tags go in, or they would be escaped too. The marker must
  // therefore hold no character that HTML escapes; "{count}" holds none. The two-argument arg()
  // fills both places at once, so a "%1" inside `bold` stays as it is.
  QString escaped = sentence.toHtmlEscaped();
  return escaped.replace(marker, QStringLiteral("<b%1>%2</b>").arg(style, bold.toHtmlEscaped()));
}

}  // namespace orvane::screens::dashboard
