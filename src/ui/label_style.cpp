/*
 * Gives widgets a text font and colour, picked from the theme or a text style. The overloads that
 * take a TextStyle end in the plain font and colour one, which does the comparing and setting.
 */
#include "ui/label_style.h"

#include <QPalette>
#include <QWidget>

namespace orvane::ui {

QColor roleColor(const Theme& theme, TextRole role) {
  switch (role) {
    case TextRole::plain:
      return theme.scheme.onSurface;
    case TextRole::muted:
      return theme.scheme.onSurfaceVariant;
    case TextRole::accent:
      return theme.accents.accent;
    case TextRole::highlight:
      return theme.accents.highlight;
    case TextRole::secondary:
      return theme.scheme.secondary;
    case TextRole::error:
      return theme.scheme.error;
  }
  // Reached only by a value outside the enumerators; with no default case, compilers can warn when
  // a new role is not handled.
  return theme.scheme.onSurface;
}

void styleText(QWidget& label, const QFont& font, const QColor& color) {
  if (label.font() != font) label.setFont(font);
  const QPalette& current = label.palette();
  if (current.color(QPalette::WindowText) == color && current.color(QPalette::Text) == color) return;
  // Starts from the current palette so that its other colours are kept.
  QPalette palette = current;
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  label.setPalette(palette);
}

void styleText(QWidget& label, const TextStyle& style, const QColor& color) {
  // An invalid colour, which is what the default argument gives, selects the style's own.
  styleText(label, style.font, color.isValid() ? color : style.color);
}

void styleText(QWidget& label, const TextStyle& style, const Theme& theme, TextRole role) {
  styleText(label, style.font, roleColor(theme, role));
}

}  // namespace orvane::ui
