/*
 * Draws each week as a stacked column of topic counts, with a line of average ratings over the
 * columns. setWeeks() keeps a copy of the data and passes the text alternative to the base class.
 * plot() sets the drawing area, partRect() cuts it into columns, and paintChart() paints into
 * those same rectangles, so the picture matches the parts reported to the base class. Columns and
 * line have separate scales: topics run from 0 to the fullest week, ratings from 1 to 5.
 */
#include "screens/progress/recall_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numeric>

#include "screens/progress/progress_rules.h"
#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::screens::progress {

namespace {

// Kept free on both sides of the plot, for the topic numbers on the left and the rating numbers on
// the right.
constexpr double kAxis = 30;
constexpr double kLegendLine = 18;
constexpr double kLegend = 2 * kLegendLine;  // the boxes, then the rating line on a line of its own
constexpr double kWidestBar = 44;
constexpr double kRecallWeekLabels = 20;
constexpr double kPlotHeight = 150;
constexpr double kRecallBarGap = 10;

}  // namespace

RecallChart::RecallChart(AppScope& scope, QWidget* parent) : ProgressChart(scope, parent) {
  setObjectName(QStringLiteral("recallChart"));
  // The height does not depend on the data: 36 for the legend, 150 for the plot and 20 for the
  // week labels, plus the readout.
  setFixedHeight(static_cast<int>(kLegend + kPlotHeight + kRecallWeekLabels) + kReadoutHeight);
}

void RecallChart::setWeeks(const std::vector<RecallWeek>& weeks) {
  // Stored before dataChanged(), so that partCount() and partValue() already answer for the new
  // weeks when the base class is told.
  weeks_ = weeks;
  dataChanged();
  setTexts(scope_.i18n("Recall and review boxes per week"),
           QString::fromStdString(recallAlternative(weeks, scope_.formatting())));
}

QRectF RecallChart::plot() const {
  return {kAxis, kLegend, width() - 2 * kAxis, kPlotHeight};
}

std::int64_t RecallChart::mostTopics() const {
  // Starts at 1 because paintChart() divides by the result; with no weeks, or only empty ones, the
  // columns then get height 0. The 64-bit zero below makes the sum run in 64 bits too.
  std::int64_t most = 1;
  for (const RecallWeek& week : weeks_)
    most = std::max(most, std::accumulate(week.topicsInBox.begin(), week.topicsInBox.end(), std::int64_t{0}));
  return most;
}

QRectF RecallChart::partRect(int index) const {
  const QRectF area = plot();
  // Counting at least one week avoids a division by zero, as paintChart() asks for partRect(0)
  // even without weeks.
  const double column = area.width() / static_cast<double>(std::max<std::size_t>(weeks_.size(), 1));
  const double bar = std::min(column - kRecallBarGap, kWidestBar);
  // The part is as high as the plot, not as its stack, so a week without topics still has an area.
  // At width 460 with eight weeks the plot is 400 wide, a column 50 and a bar 40; week 2 starts at
  // 30 + 100 + 5 = 135.
  return {area.left() + index * column + (column - bar) / 2, area.top(), bar, area.height()};
}

QString RecallChart::partValue(int index) const {
  return QString::fromStdString(
      recallWeekValue(weeks_[static_cast<std::size_t>(index)], scope_.formatting()));
}

void RecallChart::paintChart(QPainter& painter, const ui::Theme& theme) {
  const LocalizedFormatting& formatting = scope_.formatting();
  const QRectF area = plot();
  const QColor boxes[] = {ui::withOpacity(theme.scheme.onSurfaceVariant, 0.35),
                          ui::withOpacity(theme.accents.accent, 0.45),
                          ui::withOpacity(theme.accents.accent, 0.7), theme.accents.accent};
  // The legend: the four boxes, then the rating line.
  painter.setFont(theme.text.labelSmall.font);
  double x = 0;
  for (int box = 0; box < 4; ++box) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(boxes[box]);
    painter.drawRoundedRect(QRectF(x, 4, 10, 10), 2, 2);
    painter.setPen(theme.scheme.onSurfaceVariant);
    const QString label = scope_.i18n("Box %1").arg(box + 1);
    painter.drawText(QPointF(x + 14, 13), label);
    // 14 for the square and the space before the label, then 10 before the next entry, so the
    // legend adapts to the length of the translated words.
    x += 24 + QFontMetricsF(painter.font()).horizontalAdvance(label);
  }
  painter.setPen(QPen(theme.accents.highlight, 2));
  painter.drawLine(QPointF(0, kLegendLine + 9), QPointF(14, kLegendLine + 9));
  painter.setPen(theme.scheme.onSurfaceVariant);
  painter.drawText(QPointF(18, kLegendLine + 13),
                   scope_.i18n("Average recall (1–5)"));

  // Axes: topics on the left, the rating on the right.
  const std::int64_t most = mostTopics();
  painter.drawText(QRectF(0, area.top() - 2, kAxis - 4, 14), Qt::AlignRight | Qt::AlignTop,
                   QString::number(most));
  painter.drawText(QRectF(0, area.bottom() - 12, kAxis - 4, 14), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("0"));
  painter.drawText(QRectF(area.right() + 4, area.top() - 2, kAxis, 14), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("5"));
  painter.drawText(QRectF(area.right() + 4, area.bottom() - 12, kAxis, 14), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("1"));
  painter.fillRect(QRectF(area.left(), area.bottom(), area.width(), 1), theme.scheme.outlineVariant);

  QPainterPath line;
  std::vector<QPointF> dots;
  // Bars narrower than 34 leave too little room for a date under each, so every second week is
  // named.
  const std::size_t every = partRect(0).width() < 34 ? 2 : 1;
  for (std::size_t i = 0; i < weeks_.size(); ++i) {
    const RecallWeek& week = weeks_[i];
    const QRectF column = partRect(static_cast<int>(i));
    // The upper edge of the stack so far; each box is drawn on top of it and then raises it. If
    // the fullest week has 20 topics, a box with 5 is 150 * 5 / 20 = 37.5 high.
    double bottom = area.bottom();
    for (std::size_t box = 0; box < 4; ++box) {
      const double height =
          area.height() * static_cast<double>(week.topicsInBox[box]) / static_cast<double>(most);
      painter.setPen(Qt::NoPen);
      painter.setBrush(boxes[box]);
      painter.drawRect(QRectF(column.left(), bottom - height, column.width(), height));
      bottom -= height;
    }
    // Rating 1 lies on the base line and 5 at the top, so 3 is halfway up, at (3 - 1) / 4. A week
    // without a rating gets no dot, and the line runs straight on to the next rated week.
    if (week.averageRating) {
      const QPointF point(column.center().x(),
                          area.bottom() - area.height() * (*week.averageRating - 1.0) / 4.0);
      // A path that began with lineTo() would start at the widget's corner, so the first rated
      // week, whichever it is, moves there instead.
      if (dots.empty())
        line.moveTo(point);
      else
        line.lineTo(point);
      dots.push_back(point);
    }
    // Counted from the end so that the latest week is named: of eight weeks, every second one
    // means indices 7, 5, 3 and 1.
    if ((weeks_.size() - 1 - i) % every == 0) {
      painter.setPen(theme.scheme.onSurfaceVariant);
      painter.drawText(
          QRectF(column.left() - 10, area.bottom() + 4, column.width() + 20, kRecallWeekLabels - 4),
          Qt::AlignHCenter | Qt::AlignTop,
          QString::fromStdString(formatting.date(LocalDateTime(week.monday), "MMMd")));
    }
  }
  // Line and dots come after the loop so that no column covers them. The brush is cleared because
  // drawPath() would otherwise fill the shape under the line with the last box's colour.
  painter.setPen(QPen(theme.accents.highlight, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
  painter.setBrush(theme.accents.highlight);
  for (const QPointF& dot : dots) painter.drawEllipse(dot, 3.5, 3.5);
}

}  // namespace orvane::screens::progress
