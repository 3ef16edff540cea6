/*
 * Paints progress as an arc over a faint full circle, with the percentage and a caption in the
 * middle. setProgress reduces the minutes to one fraction, from which the arc, the percentage and
 * the spoken name are all derived. A change in the scope or theme repaints the ring from that
 * stored fraction.
 */
#include "ui/goal_ring.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::ui {

GoalRing::GoalRing(AppScope& scope, int size, QWidget* parent) : QWidget(parent), scope_(scope), size_(size) {
  setFixedSize(size, size);
  setAccessibleRole(*this, QAccessible::ProgressBar);
  // Needed here because setProgress returns early while the fraction stays at its initial 0, and
  // would leave the ring without a name.
  setAccessibleName(spokenText());
  connect(&scope_, &AppScope::changed, this, qOverload<>(&QWidget::update));
  // The language may have changed.
  connect(&scope_, &AppScope::changed, this, [this] { setAccessibleName(spokenText()); });
  connect(&scope_, &AppScope::themeChanged, this, qOverload<>(&QWidget::update));
}

void GoalRing::setProgress(std::int64_t doneMinutes, std::int64_t goalMinutes) {
  // 45 of 60 minutes gives 0.75, and 90 of 60 stops at 1. A goal of 0 is caught first, as it
  // cannot be divided by.
  const double next =
      goalMinutes == 0
          ? 0.0
          : std::clamp(static_cast<double>(doneMinutes) / static_cast<double>(goalMinutes), 0.0, 1.0);
  if (next == fraction_) return;
  fraction_ = next;
  setAccessibleName(spokenText());
  update();
}

QString GoalRing::spokenText() const {
  return percentageText() + scope_.i18n(" of goal");
}

QString GoalRing::percentageText() const {
  // Rounded to the nearest whole number, so 299 of 300 minutes already reads 100%.
  return QStringLiteral("%1%").arg(static_cast<int>(std::lround(fraction_ * 100)));
}

void GoalRing::paintEvent(QPaintEvent*) {
  const Theme& theme = scope_.theme();
  const double stroke = width() >= 140 ? 12 : 9;
  // The pen is centred on the outline, so the circle moves in by half a stroke to stay inside the
  // widget: at a width of 140 the stroke is 12 and the circle 128 across.
  const QRectF circle = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(withOpacity(theme.accents.accent, 0.15), stroke));
  painter.drawEllipse(circle);
  if (fraction_ > 0) {
    // At 0.75 the sweep is 0.75 * 360 * 16 = 4320 sixteenths, or 270 degrees.
    painter.setPen(QPen(theme.accents.accent, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock: start at the top, sweep clockwise.
    painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(fraction_ * 360 * 16)));
  }
  const TextStyle& big = theme.text.displayLarge;
  const TextStyle& caption = theme.text.labelMedium;
  QFont captionFont = caption.font;
  captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
  // Centres both lines as one block: at a height of 140, with lines of 60 and 20, the top is 30.
  const int top = (height() - big.lineHeight - caption.lineHeight) / 2;
  painter.setFont(big.font);
  painter.setPen(big.color);
  painter.drawText(QRect(0, top, width(), big.lineHeight), Qt::AlignCenter, percentageText());
  painter.setFont(captionFont);
  painter.setPen(theme.scheme.onSurfaceVariant);
  painter.drawText(QRect(0, top + big.lineHeight, width(), caption.lineHeight), Qt::AlignCenter,
                   scope_.i18n("OF GOAL"));
}

}  // namespace orvane::ui
