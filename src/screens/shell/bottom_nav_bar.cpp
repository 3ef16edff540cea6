/*
 * Paints the whole bar in one widget and turns taps and keys into destinationTapped. Painting and
 * hit testing share itemRect, so what is seen is what is pressed. Three indexes are kept apart:
 * the selected destination, the one the arrow keys are on, and the one where a press began. The
 * bar never selects anything by itself: it emits the signal, and the selection moves when
 * setSelectedIndex is called.
 */
#include "screens/shell/bottom_nav_bar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "screens/shell/bottom_nav_accessible.h"
#include "screens/shell/fitted_nav_labels.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {
namespace {

constexpr int kBarIconSize = 24;
constexpr QSize kIndicator{56, 32};

QStringList labelsOf(const AppScope& scope) {
  QStringList labels;
  for (const NavEntry& d : navEntries(scope)) labels << d.label;
  return labels;
}

}  // namespace

BottomNavBar::BottomNavBar(AppScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
  setObjectName(QStringLiteral("bottomNavBar"));
  setFixedHeight(kHeight);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(scope_.i18n("Navigation"));
  // The labels are looked up at each paint, so a repaint brings in a new language; the accessible
  // name is stored and has to be set again.
  connect(&scope_, &AppScope::changed, this, [this] {
    setAccessibleName(scope_.i18n("Navigation"));
    update();
  });
  connect(&scope_, &AppScope::themeChanged, this, qOverload<>(&QWidget::update));
}

// Moves the arrow keys' position along, so they start from the page in view. No signal is emitted,
// so calling this from a handler of destinationTapped cannot loop.
void BottomNavBar::setSelectedIndex(int index) {
  selected_ = index;
  focused_ = index;
  update();
}

// `index` is not checked and must be from 0 to kDestinationCount − 1.
QString BottomNavBar::destinationLabel(int index) const {
  return navEntries(scope_)[static_cast<std::size_t>(index)].label;
}

// With six labels in a window 360 wide each has 360 ÷ 6 − 8 = 52. If the widest measures 65, the
// scale is 0.8, and a 12 pixel font becomes 9 (9.6 rounded down).
QFont BottomNavBar::labelFont() const {
  const QFont style = scope_.theme().text.labelMedium.font;
  return scaledLabelFont(style, fittedLabelScale(labelsOf(scope_), style, window()->width()));
}

// Each right edge is computed just like the next left edge, so rounding leaves no gap or overlap.
// Six items across 400 start at 0, 66, 133, 200, 266 and 333, and the last one ends at 400.
QRect BottomNavBar::itemRect(int index) const {
  const int left = width() * index / kDestinationCount;
  const int right = width() * (index + 1) / kDestinationCount;
  return {left, 0, right - left, height()};
}

void BottomNavBar::paintEvent(QPaintEvent*) {
  const ui::Theme& theme = scope_.theme();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), theme.scheme.surfaceContainerLowest);
  painter.setFont(labelFont());
  const auto list = navEntries(scope_);
  for (int i = 0; i < kDestinationCount; ++i) {
    const QRect item = itemRect(i);
    const bool selected = i == selected_;
    // Worked out for unselected items as well, because the icon and the label are placed from it.
    const QRect indicator(item.center().x() - kIndicator.width() / 2, 10, kIndicator.width(),
                          kIndicator.height());
    if (selected) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(ui::withOpacity(theme.scheme.primary, theme.isDark() ? 0.20 : 0.15));
      painter.drawRoundedRect(indicator, 16, 16);
    }
    // Arrow keys can move this ring away from the selected item. It lies 2 outside the indicator,
    // and its radius grows from 16 to 18 to keep the curves parallel.
    if (hasFocus() && i == focused_) {
      painter.setPen(QPen(theme.accents.accent, 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(QRectF(indicator).adjusted(-2, -2, 2, 2), 18, 18);
    }
    const QColor ink = selected ? theme.accents.accent : ui::withOpacity(theme.scheme.onSurfaceVariant, 0.7);
    // QRect's centre is rounded down for even sizes, hence the + 1: across the 56 wide indicator
    // it is 27, and 27 − 12 + 1 = 16 leaves 16 free on both sides of the icon.
    ui::materialIcon(list[i].icon, selected, ink, kBarIconSize)
        .paint(&painter, QRect(indicator.center().x() - kBarIconSize / 2 + 1,
                               indicator.center().y() - kBarIconSize / 2 + 1, kBarIconSize, kBarIconSize));
    painter.setPen(ink);
    painter.drawText(QRect(item.left(), indicator.bottom() + 4, item.width(), 20),
                     Qt::AlignHCenter | Qt::AlignTop, list[i].label);
  }
}

void BottomNavBar::mousePressEvent(QMouseEvent* event) {
  // A press of another button stores −1 and so cancels a tap already begun.
  pressed_ = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : -1;
}

// A tap is a press and a release of the left button on the same destination.
void BottomNavBar::mouseReleaseEvent(QMouseEvent* event) {
  const int released = itemAt(event->position().toPoint());
  // Without the test for 0, a release outside the bar would match a cancelled press, both being
  // −1.
  if (event->button() == Qt::LeftButton && released >= 0 && released == pressed_)
    Q_EMIT destinationTapped(released);
  pressed_ = -1;
}

int BottomNavBar::itemAt(QPoint point) const {
  for (int i = 0; i < kDestinationCount; ++i)
    if (itemRect(i).contains(point)) return i;
  return -1;
}

void BottomNavBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      // One step back is taken as kDestinationCount − 1 steps forward, since % on a negative
      // number would give a negative index. With six destinations, Left from 0 gives (0 + 5) % 6 =
      // 5, the last.
      moveFocus(kDestinationCount - 1);
      return;
    case Qt::Key_Right:
      moveFocus(1);
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Q_EMIT destinationTapped(focused_);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Moves only the focus and wraps at both ends; the page stays until Space, Return or Enter is
// pressed.
void BottomNavBar::moveFocus(int step) {
  focused_ = (focused_ + step) % kDestinationCount;
  update();
  announceFocusedDestination(*this, focused_);
}

// Screen readers hear the destination the arrow keys start from, not only the bar's name.
void BottomNavBar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  announceFocusedDestination(*this, focused_);
}

}  // namespace orvane::screens
