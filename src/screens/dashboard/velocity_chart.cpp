/*
 * Paints seven bars from values it is given, without any reference to the theme or the app's
 * state. setBars stores them and schedules a repaint; paintEvent works out the geometry anew from
 * the current size, so resizing needs no other step.
 */
#include "screens/dashboard/velocity_chart.h"

#include <QPainter>
#include <algorithm>

#include "ui/colors.h"

namespace orvane::screens::dashboard {

namespace {
constexpr double kColumnGap = 10;
constexpr double kLabelHeight = 20;
constexpr double kPillHeight = 22;
constexpr double kPillGap = 4;
}  // namespace

VelocityChart::VelocityChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("velocityChart"));
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VelocityChart::setBars(const VelocityBars& bars, const QString& peakPill, const QStringList& labels,
                            const VelocityChartLook& look) {
  bars_ = bars;
  peakPill_ = peakPill;
  labels_ = labels;
  look_ = look;
  update();
}

void VelocityChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Seven columns share what six gaps leave: at a width of 410 each is 50 wide, and the third
  // starts at 120.
  const double column = (width() - kColumnGap * 6) / 7;
  // The area every bar grows in, with room above for the peak's pill.
  const double areaTop = kPillHeight + kPillGap;
  // At the fixed height of 170 the bars grow between 26 and 150, so a height of 0.5 gives a bar of
  // 62 with its top at 88.
  const double areaBottom = height() - kLabelHeight;
  const double area = areaBottom - areaTop;
  for (int i = 0; i < 7; ++i) {
    const double left = i * (column + kColumnGap);
    const bool peak = bars_.peak == i;
    const double barHeight = area * bars_.heights[static_cast<std::size_t>(i)];
    const QRectF bar(left, areaBottom - barHeight, column, barHeight);
    QColor fill = peak ? look_.peak : look_.bar;
    // An exact comparison: only a height equal to this very constant counts as an empty day, not
    // one close to it.
    if (bars_.heights[static_cast<std::size_t>(i)] == kEmptyDayHeight) fill = ui::withOpacity(fill, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Below a column width of 16 the radius shrinks to half the width.
    const double radius = std::min(8.0, column / 2);
    painter.drawRoundedRect(bar, radius, radius);
    if (peak && !peakPill_.isEmpty()) {
      painter.setFont(look_.pillFont);
      // The text gets 7 on either side, but the pill reaches at most half a gap beyond its bar.
      // Over a bar of full height its top is exactly 0.
      const double pillWidth =
          std::min(column + kColumnGap, QFontMetricsF(look_.pillFont).horizontalAdvance(peakPill_) + 14);
      const QRectF pill(left + (column - pillWidth) / 2, bar.top() - kPillGap - kPillHeight, pillWidth,
                        kPillHeight);
      painter.setBrush(ui::withOpacity(look_.peak, 0.16));
      painter.drawRoundedRect(pill, kPillHeight / 2, kPillHeight / 2);
      painter.setPen(look_.pillText);
      painter.drawText(pill, Qt::AlignCenter, peakPill_);
    }
    // Until setBars is called the list is empty, and no label is drawn.
    if (i < labels_.size()) {
      painter.setFont(look_.labelFont);
      painter.setPen(look_.label);
      painter.drawText(QRectF(left - kColumnGap / 2, areaBottom, column + kColumnGap, kLabelHeight),
                       Qt::AlignHCenter | Qt::AlignBottom, labels_[i]);
    }
  }
}

}  // namespace orvane::screens::dashboard
