#pragma once
// What the dashboard's cards share: the card frame and the upper-case caption that heads a card.

#include <QColor>
#include <QString>

class QAbstractButton;
class QFont;
class QFrame;
class QLabel;
class QWidget;

namespace orvane::ui {
struct TextStyle;
struct Theme;
}  // namespace orvane::ui

namespace orvane::screens::dashboard {

inline constexpr int kCardPadding = 20;

// The look of a card, drawn by the application's style in the theme's colours. For the card's
// constructor: the style reads the card's kind when it polishes it.
// A card of the theme: the container surface, a thin outline, corner radius 24.
void styleCard(QFrame& card);
// A highlighted card: tinted with the `action` colour.
void styleTintedCard(QFrame& card);

// A card caption: small bold upper-case letters, spaced, in `color`.
void styleCaption(QLabel& label, const ui::Theme& theme, const QColor& color);

// Fonts and icons are set only when they differ from what the widget has: a refresh after every change
// of the state must not pay for them.
void setWidgetFont(QWidget& widget, const QFont& font);
void setMaterialIcon(QAbstractButton& button, const QString& name, bool filled, const QColor& color,
                     int size);
void setMaterialPixmap(QLabel& label, const QString& name, bool filled, const QColor& color, int size);

// Text that may hold markup, with `bold` written in bold (and in `color` when given) where "{…}" was.
QString withBoldPart(const QString& sentence, const QString& marker, const QString& bold,
                     const QColor& color = {});

}  // namespace orvane::screens::dashboard
