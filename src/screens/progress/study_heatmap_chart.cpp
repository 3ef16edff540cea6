/*
 * Paints one cell per day, where a part's index is the number of days since the map's first day.
 * That index gives the week column, the weekday row, the date and the entry in the minutes, so the
 * layout relies on the first day being a Monday. setHeatmap() stores the map and its busiest day,
 * against which paintChart() shades the cells. The cell size follows from the width and the number
 * of weeks, and the widget's height follows from the cell size.
 */
#include "screens/progress/study_heatmap_chart.h"

#include <QPainter>
#include <algorithm>

#include "screens/progress/progress_rules.h"
#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::screens::progress {

namespace {

constexpr double kDayLabels = 34;
constexpr double kMonthLabels = 18;
constexpr double kGap = 3;
constexpr double kLargestCell = 16;

}  // namespace

StudyHeatmapChart::StudyHeatmapChart(AppScope& scope, QWidget* parent) : ProgressChart(scope, parent) {
  setObjectName(QStringLiteral("studyHeatmap"));
  fitHeight();
}

// As tall as seven rows of the cells that the width allows.
void StudyHeatmapChart::fitHeight() {
  // With the largest cells of 16 this is 18 + 7 * 19 = 151, plus the readout and 6.
  setFixedHeight(static_cast<int>(kMonthLabels + 7 * (cell() + kGap)) + kReadoutHeight + 6);
}

void StudyHeatmapChart::resizeEvent(QResizeEvent* event) {
  ProgressChart::resizeEvent(event);
  // The new height brings another resize event, but cell() looks only at the width, so the second
  // pass finds the same height and it ends there.
  fitHeight();
}

void StudyHeatmapChart::setHeatmap(const StudyHeatmap& map) {
  map_ = map;
  most_ = mostMinutes(map);
  // A term with another number of weeks changes the cell size, even at the same width.
  fitHeight();
  const LocalizedFormatting& formatting = scope_.formatting();
  dataChanged();
  setTexts(scope_.i18n("Study minutes per day"),
           QString::fromStdString(heatmapAlternative(map, formatting)));
}

double StudyHeatmapChart::cell() const {
  const double weeks = static_cast<double>(std::max<std::int64_t>(map_.weeks(), 1));
  // At width 534, 50 weeks give 500 / 50 - 3 = 7, while 20 weeks would give 22 and are held to 16.
  // Counting at least one week avoids a division by zero before there is a map.
  return std::clamp((width() - kDayLabels) / weeks - kGap, 4.0, kLargestCell);
}

QRectF StudyHeatmapChart::partRect(int index) const {
  const double size = cell();
  // The whole-number division is intended: index 16 is column 2, row 2, the Wednesday of the third
  // week.
  return {kDayLabels + (index / 7) * (size + kGap), kMonthLabels + (index % 7) * (size + kGap), size, size};
}

QString StudyHeatmapChart::partValue(int index) const {
  const CalendarDay day = map_.firstDay + std::chrono::days{index};
  return QString::fromStdString(
      heatmapDayValue(day, map_.minutes[static_cast<std::size_t>(index)], scope_.formatting()));
}

// Up and Down move by a day, also across the edge of a week; Left and Right keep the weekday. The
// result is not limited to existing days here: Left from index 3 gives -4.
int StudyHeatmapChart::partAfterKey(int index, int key) const {
  switch (key) {
    case Qt::Key_Up:
      return index - 1;
    case Qt::Key_Down:
      return index + 1;
    case Qt::Key_Left:
      return index - 7;
    case Qt::Key_Right:
      return index + 7;
    default:
      return index;
  }
}

int StudyHeatmapChart::firstPart() const {
  // Today when it lies in the term, else the nearest end of it. The inner max keeps the upper
  // bound from falling below 0 when there are no days, which std::clamp does not allow.
  return std::clamp(static_cast<int>((map_.today - map_.firstDay).count()), 0, std::max(partCount() - 1, 0));
}

void StudyHeatmapChart::paintChart(QPainter& painter, const ui::Theme& theme) {
  const LocalizedFormatting& formatting = scope_.formatting();
  painter.setFont(theme.text.labelSmall.font);
  painter.setPen(theme.scheme.onSurfaceVariant);
  // Monday, Wednesday and Friday name their rows.
  for (const int weekday : {1, 3, 5}) {
    const QRectF row = partRect(weekday - 1);
    painter.drawText(
        QRectF(0, row.top() - 2, kDayLabels - 4, row.height() + 4), Qt::AlignLeft | Qt::AlignVCenter,
        QString::fromStdString(formatting.date(LocalDateTime(referenceDayForWeekday(weekday)), "E")));
  }
  // A month is named over the first week that starts in it.
  double freeFrom = 0;
  for (int week = 0; week < map_.weeks(); ++week) {
    const CalendarDay monday = map_.firstDay + std::chrono::days{7 * week};
    const std::chrono::year_month_day date{monday};
    // A Monday after the 7th is not the first of its month. If a month begins on a Wednesday, its
    // name stands over Monday the 6th; the first column is named whatever its date.
    if (week > 0 && static_cast<unsigned>(date.day()) > 7) continue;
    const QRectF column = partRect(week * 7);
    // Skips a name that would run into the one before, as when the term starts in the last week of
    // a month.
    if (column.left() < freeFrom) continue;
    const QString month = QString::fromStdString(formatting.date(LocalDateTime(monday), "MMM"));
    painter.drawText(QPointF(column.left(), kMonthLabels - 5), month);
    freeFrom = column.left() + QFontMetricsF(painter.font()).horizontalAdvance(month) + 6;
  }
  for (int i = 0; i < partCount(); ++i) {
    const CalendarDay day = map_.firstDay + std::chrono::days{i};
    const QRectF box = partRect(i);
    const int level = heatLevel(map_.minutes[static_cast<std::size_t>(i)], most_);
    painter.setPen(Qt::NoPen);
    // Days to come are only outlined, to tell them from past days on which nothing was done, which
    // are filled.
    if (day > map_.today) {
      painter.setPen(QPen(ui::withOpacity(theme.scheme.outlineVariant, 0.6), 1));
      painter.setBrush(Qt::NoBrush);
    } else if (level == 0) {
      painter.setBrush(theme.scheme.surfaceContainerHighest);
    } else {
      constexpr double kShades[] = {0.3, 0.5, 0.75, 1.0};
      // Level 0 was handled above, so levels 1 to 4 map to entries 0 to 3; level 3 gives 0.75.
      painter.setBrush(ui::withOpacity(theme.accents.accent, kShades[level - 1]));
    }
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The ring lies just outside the cell, in the gap, and the mark for today just inside it, so a
    // day can show both along with its shade.
    if (inStreak(map_, day)) {
      painter.setPen(QPen(theme.accents.highlight, 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(box.adjusted(-1, -1, 1, 1), 4, 4);
    }
    if (day == map_.today) {
      painter.setPen(QPen(theme.scheme.onSurface, 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
  }
}

}  // namespace orvane::screens::progress
