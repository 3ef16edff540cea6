/*
 * Draws a row of weekly bars for each course, each row with its own vertical scale and a dashed
 * target line. Parts are numbered row by row, so an index splits into a course (index /
 * kProgressWeeks) and a week (index % kProgressWeeks); partRect, partValue, partAfterKey and the
 * painting loop all rely on that numbering. setWeeks must run before the chart has any parts, and
 * it also sets the height, which grows with the number of courses. The base class handles input
 * and calls back into these methods with indexes below partCount.
 */
#include "screens/progress/course_weeks_chart.h"

#include <QPainter>
#include <algorithm>

#include "screens/progress/progress_rules.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/course_colors.h"

namespace orvane::screens::progress {

namespace {

constexpr double kAxisTitle = 18;
constexpr double kRowHeight = 54;
constexpr double kRowGap = 8;
constexpr double kCourseWeekLabels = 20;
constexpr double kCourseBarGap = 6;

}  // namespace

CourseWeeksChart::CourseWeeksChart(AppScope& scope, QWidget* parent) : ProgressChart(scope, parent) {
  setObjectName(QStringLiteral("courseWeeksChart"));
}

void CourseWeeksChart::setWeeks(const WeeklyCourseMinutes& weeks) {
  weeks_ = weeks;
  // Without courses, the room of one row is kept for the message that paintChart writes there. Two
  // courses need 18 + 2 * 62 + 20 = 162 pixels, plus 22 for the readout band.
  const double rows = static_cast<double>(std::max<std::size_t>(weeks.courses.size(), 1));
  setFixedHeight(static_cast<int>(kAxisTitle + rows * (kRowHeight + kRowGap) + kCourseWeekLabels) +
                 kReadoutHeight);
  // The pick is checked against the new weeks_ before setTexts reads its value; a pick from a
  // longer course list would otherwise index past the end of courses.
  dataChanged();
  setTexts(scope_.i18n("Hours per course and week"),
           QString::fromStdString(courseWeeksAlternative(weeks, scope_.formatting())));
}

double CourseWeeksChart::labelWidth() const {
  return width() < 480 ? 84 : 128;
}

QRectF CourseWeeksChart::rowRect(std::size_t course) const {
  const double left = labelWidth();
  // Rows repeat every 54 + 8 = 62 pixels, so the second course starts at 18 + 62 = 80. The 8 taken
  // off the width leave a margin on the right.
  return {left, kAxisTitle + static_cast<double>(course) * (kRowHeight + kRowGap), width() - left - 8,
          kRowHeight};
}

// Minutes per pixel row height: the larger of the target and the longest week, with a little room.
double CourseWeeksChart::scaleOf(const CourseWeeks& course) const {
  const std::int64_t most = *std::max_element(course.doneMinutes.begin(), course.doneMinutes.end());
  return static_cast<double>(std::max<std::int64_t>({most, course.targetMinutes, 60})) * 1.1;
}

QRectF CourseWeeksChart::partRect(int index) const {
  // With eight weeks to a row, index 11 is course 11 / 8 = 1 and week 11 % 8 = 3, both counted
  // from zero.
  const auto course = static_cast<std::size_t>(index) / kProgressWeeks;
  const auto week = static_cast<std::size_t>(index) % kProgressWeeks;
  const QRectF row = rowRect(course);
  const double column = row.width() / static_cast<double>(kProgressWeeks);
  const double minutes = static_cast<double>(weeks_.courses[course].doneMinutes[week]);
  // A week without study keeps a 2 pixel bar, so that the pointer can hit it and the outline has
  // something to surround.
  const double barHeight = std::max(2.0, row.height() * minutes / scaleOf(weeks_.courses[course]));
  return {row.left() + static_cast<double>(week) * column + kCourseBarGap / 2, row.bottom() - barHeight,
          column - kCourseBarGap, barHeight};
}

QString CourseWeeksChart::partValue(int index) const {
  const auto course = static_cast<std::size_t>(index) / kProgressWeeks;
  const auto week = static_cast<std::size_t>(index) % kProgressWeeks;
  return QString::fromStdString(
      courseWeekValue(weeks_.courses[course], weeks_.mondays[week], week, scope_.formatting()));
}

// Left and Right stop at the ends of a row instead of running on into the neighbouring course,
// while Up and Down keep the week and change the course. With eight weeks, Right on index 7 stays
// at 7, and Down goes to 15 if there is a second course.
int CourseWeeksChart::partAfterKey(int index, int key) const {
  const int weeks = static_cast<int>(kProgressWeeks);
  switch (key) {
    case Qt::Key_Left:
      return index % weeks == 0 ? index : index - 1;
    case Qt::Key_Right:
      return index % weeks == weeks - 1 ? index : index + 1;
    case Qt::Key_Up:
      return index - weeks;
    case Qt::Key_Down:
      return index + weeks < partCount() ? index + weeks : index;
    default:
      return index;
  }
}

void CourseWeeksChart::paintChart(QPainter& painter, const ui::Theme& theme) {
  const LocalizedFormatting& formatting = scope_.formatting();
  const QFont small = theme.text.labelSmall.font;
  painter.setFont(small);
  painter.setPen(theme.scheme.onSurfaceVariant);
  painter.drawText(QRectF(0, 0, width(), kAxisTitle - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   scope_.i18n("Hours studied · dashed line: weekly target"));
  // This return also protects the week labels at the end, where courses.size() - 1 would wrap
  // around for an empty list.
  if (weeks_.courses.empty()) {
    painter.drawText(rowRect(0), Qt::AlignCenter,
                     scope_.i18n("No course ran in these weeks"));
    return;
  }
  for (std::size_t c = 0; c < weeks_.courses.size(); ++c) {
    const CourseWeeks& course = weeks_.courses[c];
    const QColor color = ui::courseColor(course.colorIndex);
    const QRectF row = rowRect(c);
    QFont name = theme.text.labelMedium.font;
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(theme.scheme.onSurface);
    // The name takes the upper half of the row and the target the lower half. The name is cut to
    // the same labelWidth() - 8 as its rectangle, so a long one cannot run into the bars.
    painter.drawText(QRectF(0, row.top(), labelWidth() - 8, row.height() / 2),
                     Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetrics(name).elidedText(QString::fromStdString(course.name), Qt::ElideRight,
                                                   static_cast<int>(labelWidth()) - 8));
    painter.setFont(small);
    painter.setPen(theme.scheme.onSurfaceVariant);
    painter.drawText(QRectF(0, row.center().y(), labelWidth() - 8, row.height() / 2),
                     Qt::AlignLeft | Qt::AlignTop,
                     scope_.i18n("target %1 h")
                         .arg(QString::fromStdString(hoursNumber(course.targetMinutes, formatting))));
    painter.fillRect(QRectF(row.left(), row.bottom(), row.width(), 1), theme.scheme.outlineVariant);
    for (std::size_t week = 0; week < kProgressWeeks; ++week) {
      // A course without a target never counts as met, the same test courseWeeksAlternative uses
      // for its total; picture and spoken summary have to agree.
      const bool met = course.targetMinutes > 0 && course.doneMinutes[week] >= course.targetMinutes;
      painter.setPen(Qt::NoPen);
      painter.setBrush(ui::withOpacity(color, met ? 1.0 : 0.6));
      painter.drawRoundedRect(partRect(static_cast<int>(c * kProgressWeeks + week)), 3, 3);
    }
    // The line must use the same scaleOf as partRect, or a bar that just reaches the target would
    // not touch it.
    const double targetY =
        row.bottom() - row.height() * static_cast<double>(course.targetMinutes) / scaleOf(course);
    painter.setPen(QPen(theme.scheme.onSurface, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(row.left(), targetY), QPointF(row.right(), targetY));
  }
  painter.setFont(small);
  painter.setPen(theme.scheme.onSurfaceVariant);
  const QRectF last = rowRect(weeks_.courses.size() - 1);
  const double column = last.width() / static_cast<double>(kProgressWeeks);
  // Every week is named when there is room, else every other one.
  const std::size_t every = column < 44 ? 2 : 1;
  // At a width of 480 a column is (480 - 128 - 8) / 8 = 43 pixels, so every second week is named,
  // starting from 8 % 2 = 0. Each label's rectangle reaches 10 pixels past its column on both
  // sides, giving a date more room than a bar has.
  for (std::size_t week = kProgressWeeks % every; week < kProgressWeeks; week += every)
    painter.drawText(QRectF(last.left() + static_cast<double>(week) * column - 10, last.bottom() + 4,
                            column + 20, kCourseWeekLabels - 4),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(formatting.date(LocalDateTime(weeks_.mondays[week]), "MMMd")));
}

}  // namespace orvane::screens::progress
