/*
 * Shows a heading in upper case, styled from the theme in effect. The text is kept as it was
 * given, and applyTheme(), run at construction and on each theme change, sets font, colour and
 * text again.
 */
#include "ui/section_label.h"

#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/label_style.h"

namespace orvane::ui {

SectionLabel::SectionLabel(AppScope& scope, QString text, std::optional<QColor> color, QWidget* parent)
    : QLabel(parent), scope_(scope), text_(std::move(text)), color_(color) {
  // 24 above and 10 below, as the blocks of every screen are spaced.
  setContentsMargins(0, 24, 0, 10);
  connect(&scope_, &AppScope::themeChanged, this, &SectionLabel::applyTheme);
  applyTheme();
}

void SectionLabel::setLabel(QString text) {
  text_ = std::move(text);
  setText(text_.toUpper());
}

void SectionLabel::applyTheme() {
  const Theme& theme = scope_.theme();
  QFont font = theme.text.labelMedium.font;
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
  // A colour given at construction outlasts theme changes; without one the fallback follows the
  // theme.
  styleText(*this, font, color_.value_or(withOpacity(theme.scheme.onSurfaceVariant, 0.7)));
  setText(text_.toUpper());
}

}  // namespace orvane::ui
