#pragma once
// The one way to give a label its type and colour, through its font and palette. Nothing is set that
// the label has already, so a refresh of a long list pays only for what changed.

#include <QColor>

#include "ui/text_styles.h"
#include "ui/theme.h"

class QFont;
class QWidget;

namespace orvane::ui {

// The colours text takes on the theme's surfaces.
enum class TextRole {
  plain,      // onSurface
  muted,      // onSurfaceVariant: hints, captions, secondary lines
  accent,     // the palette's accent
  highlight,  // the palette's highlight
  secondary,  // the scheme's secondary
  error,      // the scheme's error
};

QColor roleColor(const Theme& theme, TextRole role);

void styleText(QWidget& label, const QFont& font, const QColor& color);
// The style's own colour unless `color` is given.
void styleText(QWidget& label, const TextStyle& style, const QColor& color = {});
void styleText(QWidget& label, const TextStyle& style, const Theme& theme, TextRole role);

}  // namespace orvane::ui
