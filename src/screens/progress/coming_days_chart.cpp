/*
 * Draws one bar per day for the planned minutes, with a round count badge above the bar of a day
 * that has reviews due. setDays stores the data and gives the title and text alternative to the
 * base class, which then asks partCount, partRect and partValue when it picks, outlines and reads
 * out a part. Painting and picking both go through partRect, so the drawn bar and the area that
 * answers the pointer are the same. The scale is worked out from the stored days on each call, so
 * there is no cached value to keep in step.
 */
#include "screens/progress/coming_days_chart.h"

#include <QPainter>
#include <algorithm>

#include "screens/progress/progress_rules.h"
#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::screens::progress {

namespace {

constexpr double kAxis = 34;
constexpr double kLegend = 20;
constexpr double kBadge = 18;
constexpr double kPlotHeight = 120;
constexpr double kDayLabels = 32;
constexpr double kComingBarGap = 4;

}  // namespace

ComingDaysChart::ComingDaysChart(AppScope& scope, QWidget* parent) : ProgressChart(scope, parent) {
  setObjectName(QStringLiteral("comingDaysChart"));
  // The height does not depend on the data: 20 + 18 + 120 + 32 = 190 pixels of drawing plus the 22
  // of the readout band make 212.
  setFixedHeight(static_cast<int>(kLegend + kBadge + kPlotHeight + kDayLabels) + kReadoutHeight);
}

void ComingDaysChart::setDays(const std::vector<ComingDay>& days) {
  days_ = days;
  // days_ has to be replaced before this call, which checks the pick against the new partCount. A
  // stale pick must be gone before setTexts, because that reads the picked day's value out of
  // days_.
  dataChanged();
  setTexts(scope_.i18n("The next 14 days"),
           QString::fromStdString(comingAlternative(days, scope_.formatting())));
}

double ComingDaysChart::scale() const {
  // The floor of 60 minutes prevents a division by zero and keeps a light plan looking light: if
  // the busiest day has 30 minutes, its bar is 120 * 30 / 60 = 60 pixels high.
  std::int64_t most = 60;
  for (const ComingDay& day : days_) most = std::max(most, day.plannedMinutes);
  return static_cast<double>(most);
}

QRectF ComingDaysChart::column(int index) const {
  // At least one column is counted because paintChart asks for column(0) even without days. At a
  // width of 594, fourteen days get (594 - 34) / 14 = 40 pixels each.
  const double width = (this->width() - kAxis) / static_cast<double>(std::max<std::size_t>(days_.size(), 1));
  return {kAxis + index * width, kLegend + kBadge, width, kPlotHeight};
}

QRectF ComingDaysChart::partRect(int index) const {
  const QRectF area = column(index);
  const double minutes = static_cast<double>(days_[static_cast<std::size_t>(index)].plannedMinutes);
  // A day with nothing planned keeps a 2 pixel bar, so it can still be seen, pointed at and
  // outlined.
  const double height = std::max(2.0, area.height() * minutes / scale());
  return {area.left() + kComingBarGap / 2, area.bottom() - height, area.width() - kComingBarGap, height};
}

QString ComingDaysChart::partValue(int index) const {
  return QString::fromStdString(comingDayValue(days_[static_cast<std::size_t>(index)], scope_.formatting()));
}

void ComingDaysChart::paintChart(QPainter& painter, const ui::Theme& theme) {
  const LocalizedFormatting& formatting = scope_.formatting();
  painter.setFont(theme.text.labelSmall.font);
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme.accents.accent);
  painter.drawRoundedRect(QRectF(0, 4, 10, 10), 2, 2);
  painter.setPen(theme.scheme.onSurfaceVariant);
  const QString planned = scope_.i18n("Minutes planned");
  painter.drawText(QPointF(14, 13), planned);
  // The second legend entry starts after the measured width of the translated first one, so the
  // label font must already be set on the painter.
  const double x = 28 + QFontMetricsF(painter.font()).horizontalAdvance(planned);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ui::withOpacity(theme.accents.highlight, 0.25));
  painter.drawEllipse(QRectF(x, 3, 12, 12));
  painter.setPen(theme.scheme.onSurfaceVariant);
  painter.drawText(QPointF(x + 16, 13), scope_.i18n("Reviews due"));

  const QRectF first = column(0);
  painter.drawText(QRectF(0, first.top() - 2, kAxis - 4, 14), Qt::AlignRight | Qt::AlignTop,
                   QString::number(static_cast<std::int64_t>(scale())));
  painter.drawText(QRectF(0, first.bottom() - 12, kAxis - 4, 14), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("0"));
  painter.fillRect(QRectF(kAxis, first.bottom(), width() - kAxis, 1), theme.scheme.outlineVariant);
  for (int i = 0; i < partCount(); ++i) {
    const ComingDay& day = days_[static_cast<std::size_t>(i)];
    const QRectF area = column(i);
    painter.setPen(Qt::NoPen);
    painter.setBrush(i == 0 ? theme.accents.accent : ui::withOpacity(theme.accents.accent, 0.7));
    painter.drawRoundedRect(partRect(i), 3, 3);
    if (day.reviewsDue > 0) {
      // The badge rides 2 pixels above its own bar; over the tallest bar it moves into the kBadge
      // band that column() leaves free above the plot.
      const QRectF badge(area.center().x() - kBadge / 2, partRect(i).top() - kBadge - 2, kBadge, kBadge);
      painter.setBrush(ui::withOpacity(theme.accents.highlight, 0.25));
      painter.drawEllipse(badge);
      painter.setPen(theme.scheme.onSurface);
      painter.drawText(badge, Qt::AlignCenter, QString::number(day.reviewsDue));
    }
    painter.setPen(i == 0 ? theme.scheme.onSurface : theme.scheme.onSurfaceVariant);
    const LocalDateTime date(day.day);
    painter.drawText(QRectF(area.left(), area.bottom() + 2, area.width(), 14),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(formatting.date(date, "EEEEE")));
    painter.drawText(QRectF(area.left(), area.bottom() + 15, area.width(), 14),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(formatting.date(date, "d")));
  }
}

}  // namespace orvane::screens::progress
