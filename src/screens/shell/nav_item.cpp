/*
 * Draws one navigation entry as a button with an icon, a label and a tint that fades in on
 * selection. A click only emits the button's signal; the owner decides what is selected and calls
 * setSelected. That call drives the animation, whose value paintEvent reads as the strength of the
 * tint.
 */
#include "screens/shell/nav_item.h"

#include <QPainter>

#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {
namespace {

constexpr int kHeight = 48;
constexpr int kNavIconSize = 22;
constexpr int kRadius = 14;

}  // namespace

NavItem::NavItem(AppScope& scope, QString icon, QWidget* parent)
    : QAbstractButton(parent), scope_(scope), icon_(std::move(icon)) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  tint_.setDuration(200);
  // The values are doubles on purpose: between whole numbers the animation would have no steps in
  // between.
  tint_.setStartValue(0.0);
  tint_.setEndValue(1.0);
  connect(&tint_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void NavItem::setLabel(const QString& label) {
  setText(label);
  setAccessibleName(label);
  update();
}

void NavItem::setSelected(bool selected) {
  // Setting the same state again must not restart the fade.
  if (selected == selected_) return;
  selected_ = selected;
  tint_.stop();
  // The tint fades in only where someone can see it; otherwise it is simply there.
  if (selected && isVisible()) {
    tint_.start();
  } else {
    // Setting the time also sets the value without running the animation, so an item selected
    // while hidden has its full tint when it appears.
    tint_.setCurrentTime(selected ? tint_.duration() : 0);
  }
  update();
}

QSize NavItem::sizeHint() const {
  return {200, kHeight};
}

void NavItem::paintEvent(QPaintEvent*) {
  const ui::Theme& theme = scope_.theme();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Only selecting fades; a deselected item loses its tint at once.
  const double tint = selected_ ? tint_.currentValue().toDouble() : 0.0;
  if (tint > 0) {
    // Halfway through the fade on a light theme the opacity is 0.12 × 0.5 = 0.06.
    const QColor fill = ui::withOpacity(theme.scheme.primary, (theme.isDark() ? 0.18 : 0.12) * tint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect(), kRadius, kRadius);
  }
  if (hasFocus()) {
    painter.setPen(QPen(theme.accents.accent, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The inset of 1 leaves room for the outer half of the 1.5 wide pen.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
  }
  const QColor ink = selected_ ? theme.accents.accent : ui::withOpacity(theme.scheme.onSurfaceVariant, 0.8);
  const QIcon icon = ui::materialIcon(icon_, selected_, ink, kNavIconSize);
  const int iconTop = (height() - kNavIconSize) / 2;
  icon.paint(&painter, QRect(16, iconTop, kNavIconSize, kNavIconSize));
  QFont font = theme.text.bodyLarge.font;
  font.setWeight(selected_ ? QFont::Bold : QFont::Medium);
  painter.setFont(font);
  painter.setPen(ink);
  // The label starts at 16 + 22 + 14 = 52, past the icon and a gap, and ends 8 before the right
  // edge.
  painter.drawText(rect().adjusted(16 + kNavIconSize + 14, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
}

}  // namespace orvane::screens
