/*
 * Draws a two-line field, a small label over the current value, with an icon at the right. Label
 * and value live in their own members, not in the button's text, and both setters go through
 * updateAccessibleText, which passes them to screen readers and asks for a repaint. Pressing it is
 * reported by the base class's clicked() signal.
 */
#include "screens/tasks/picker_field.h"

#include <QPainter>

#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {

namespace {
constexpr int kIconSize = 20;
constexpr int kPadding = 14;
}  // namespace

PickerField::PickerField(AppScope& scope, QString icon, QWidget* parent)
    : QAbstractButton(parent), scope_(scope), icon_(std::move(icon)) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PickerField::setLabel(const QString& label) {
  label_ = label;
  updateAccessibleText();
}

void PickerField::setValue(const QString& value) {
  value_ = value;
  updateAccessibleText();
}

void PickerField::updateAccessibleText() {
  setAccessibleName(label_);
  // The value goes in the description, so the name stays the same whatever is picked.
  setAccessibleDescription(value_);
  update();
}

void PickerField::paintEvent(QPaintEvent*) {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool focused = hasFocus();
  painter.setPen(QPen(focused ? s.primary : s.outlineVariant, focused ? 2 : 1));
  painter.setBrush(s.surfaceContainer);
  // The inset leaves room for the outer half of the 2 wide focus stroke, and the frame keeps its
  // place when the focus comes or goes.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);

  const QRect icon(width() - kPadding - kIconSize, (height() - kIconSize) / 2, kIconSize, kIconSize);
  ui::materialIcon(icon_, false, s.onSurfaceVariant, kIconSize).paint(&painter, icon);
  // At a width of 160 the icon starts at 160 - 14 - 20 = 126, which leaves 126 - 8 - 14 = 104 for
  // each line of text.
  const int textWidth = icon.left() - 8 - kPadding;

  painter.setFont(theme.text.labelSmall.font);
  painter.setPen(focused ? s.primary : s.onSurfaceVariant);
  const QFontMetrics labelMetrics(theme.text.labelSmall.font);
  painter.drawText(QRect(kPadding, 9, textWidth, labelMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   labelMetrics.elidedText(label_, Qt::ElideRight, textWidth));
  painter.setFont(theme.text.bodyLarge.font);
  painter.setPen(s.onSurface);
  const QFontMetrics valueMetrics(theme.text.bodyLarge.font);
  // The value sits 2 below the label, so its position follows the label font: a label 13 high puts
  // it at 24.
  painter.drawText(QRect(kPadding, 9 + labelMetrics.height() + 2, textWidth, valueMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   valueMetrics.elidedText(value_, Qt::ElideRight, textWidth));
}

}  // namespace orvane::screens
