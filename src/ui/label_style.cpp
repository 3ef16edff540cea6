#include "ui/label_style.h"

#include <QEvent>
#include <QPalette>
#include <QVariant>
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
  return theme.scheme.onSurface;
}

namespace {

const char* const kFontProperty = "orvaneTextFont";
const char* const kColorProperty = "orvaneTextColor";

void applyLook(QWidget& label, const QFont& font, const QColor& color) {
  if (label.font() != font) label.setFont(font);
  const QPalette& current = label.palette();
  if (current.color(QPalette::WindowText) == color && current.color(QPalette::Text) == color) return;
  QPalette palette = current;
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  label.setPalette(palette);
}

// Each polish under a style sheet (the first one, a sheet set on a parent, a move under another
// parent, a new application sheet) puts back the font and palette the label had before its first
// polish. The look it was given is applied again after each, so the order of sheets and styling
// does not matter.
class LookKeeper : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
      auto& label = static_cast<QWidget&>(*watched);
      applyLook(label, label.property(kFontProperty).value<QFont>(),
                label.property(kColorProperty).value<QColor>());
    }
    return false;
  }
};

}  // namespace

void styleText(QWidget& label, const QFont& font, const QColor& color) {
  static LookKeeper keeper;
  if (!label.property(kFontProperty).isValid()) label.installEventFilter(&keeper);
  label.setProperty(kFontProperty, font);
  label.setProperty(kColorProperty, color);
  applyLook(label, font, color);
}

void styleText(QWidget& label, const TextStyle& style, const QColor& color) {
  styleText(label, style.font, color.isValid() ? color : style.color);
}

void styleText(QWidget& label, const TextStyle& style, const Theme& theme, TextRole role) {
  styleText(label, style.font, roleColor(theme, role));
}

}  // namespace orvane::ui
