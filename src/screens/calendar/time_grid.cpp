/*
 * Shows several days side by side over one shared range of hours. Day headers and hour labels are
 * painted on the widget itself, while entries and exams are child widgets: one column per day and
 * a stack of banners above it. setDays takes the data, matches the children to the days and places
 * them; a resize repeats only the placing. Painting and placing both measure with columnRect and
 * headerHeight, which keeps labels and columns in line.
 */
#include "screens/calendar/time_grid.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/utf8.h"
#include "screens/calendar/calendar_marks.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/day_mark.h"
#include "ui/app_scope.h"
#include "ui/colors.h"

namespace orvane::screens {

namespace {

constexpr int kLabelWidth = 48;
constexpr int kHeaderHeight = 56;
constexpr int kBottomGap = 8;
constexpr int kBannerHeight = 22;
constexpr int kBannerGap = 2;

}  // namespace

// The actions are kept by reference and handed on to the columns, so they must outlive the grid.
TimeGrid::TimeGrid(AppScope& scope, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent), scope_(scope), actions_(actions) {
  setObjectName(QStringLiteral("timeGrid"));
  setMinimumHeight(360);
}

void TimeGrid::setNowMinute(std::int64_t nowMinute) {
  for (DayColumn* column : columns_) column->setNowMinute(nowMinute);
}

// The three vectors are read by the same index, so `entries` and `marks` need an item for each
// day.
void TimeGrid::setDays(const std::vector<CalendarDay>& days,
                       const std::vector<std::vector<DayEntry>>& entries, const std::vector<DayMarks>& marks,
                       CalendarDay today, std::int64_t nowMinute) {
  days_ = days;
  today_ = today;
  // One window for all days, so that an hour lies at the same height in every column.
  window_ = withTaskTimes(hourWindow(entries), marks);
  while (columns_.size() < days.size()) {
    columns_.push_back(new DayColumn(scope_, EntryStyle::grid, actions_, this));
    // A child added to a parent that is already visible stays hidden until it is shown.
    columns_.back()->show();
  }
  while (columns_.size() > days.size()) {
    columns_.back()->hide();
    columns_.back()->deleteLater();
    columns_.pop_back();
  }
  banners_.resize(days.size());
  for (std::size_t i = 0; i < days.size(); ++i) {
    columns_[i]->setDay(days[i], entries[i], window_, days[i] == today, nowMinute);
    columns_[i]->setTasks(marks[i].tasks);
    // Only the exams become banners; the tasks went to the column just above, so their list is
    // left empty here.
    showMarks(banners_[i], DayMarks{marks[i].exams, {}}, scope_, DayMarkStyle::chip, actions_, this);
  }
  // Placed after the banners are made, because their number decides where the columns begin.
  placeColumns();
  update();
}

// The day headers, then one row of banners for each exam of the busiest day.
int TimeGrid::headerHeight() const {
  // Days with 0, 2 and 1 exams give two rows, so the header is 56 + 2 * 24 = 104 pixels high for
  // all of them.
  std::size_t rows = 0;
  for (const auto& day : banners_) rows = std::max(rows, day.size());
  return kHeaderHeight + static_cast<int>(rows) * (kBannerHeight + kBannerGap);
}

QRect TimeGrid::columnRect(std::size_t index) const {
  // Both edges are rounded from the same fractional width, so a column ends exactly where the next
  // begins. At 448 pixels and three days the edges are 48, 181, 315 and 448, the widths 133, 134
  // and 133. There must be at least one day to divide by.
  const double width = static_cast<double>(this->width() - kLabelWidth) / static_cast<double>(days_.size());
  const int left = kLabelWidth + static_cast<int>(std::lround(width * static_cast<double>(index)));
  const int right = kLabelWidth + static_cast<int>(std::lround(width * static_cast<double>(index + 1)));
  const int top = headerHeight();
  return {left, top, right - left, height() - top - kBottomGap};
}

void TimeGrid::placeColumns() {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const QRect column = columnRect(i);
    columns_[i]->setGeometry(column);
    for (std::size_t row = 0; row < banners_[i].size(); ++row)
      banners_[i][row]->setGeometry(column.left() + 2,
                                    kHeaderHeight - 4 + static_cast<int>(row) * (kBannerHeight + kBannerGap),
                                    column.width() - 4, kBannerHeight);
  }
}

void TimeGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeColumns();
}

void TimeGrid::paintEvent(QPaintEvent*) {
  if (days_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const ui::Theme& theme = scope_.theme();
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const QRect column = columnRect(i);
    const QRectF header(column.left() + 2, 4, column.width() - 4, kHeaderHeight - 10);
    const bool today = days_[i] == today_;
    if (today) {
      QPainterPath pill;
      pill.addRoundedRect(header, 12, 12);
      painter.fillPath(pill, theme.scheme.primary);
    }
    const QColor ink = today ? theme.scheme.onPrimary : theme.scheme.onSurfaceVariant;
    painter.setPen(ink);
    painter.setFont(theme.text.labelSmall.font);
    const LocalDateTime day(days_[i]);
    // The weekday sits at the bottom of the upper half and the number at the top of the lower
    // half, so the two lines meet in the middle.
    painter.drawText(header.adjusted(0, 4, 0, -header.height() / 2), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::fromStdString(scope_.formatting().date(day, "E")).toUpper());
    painter.setPen(today ? theme.scheme.onPrimary : theme.scheme.onSurface);
    painter.setFont(theme.text.titleMedium.font);
    painter.drawText(header.adjusted(0, header.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(static_cast<unsigned>(std::chrono::year_month_day{days_[i]}.day())));
  }
  // The columns are equally high, so the first one's height gives the scale for the labels of all.
  const MinuteScale s = MinuteScale::fitted(window_, columnRect(0).height());
  painter.setPen(theme.scheme.onSurfaceVariant);
  painter.setFont(theme.text.labelSmall.font);
  // The closing hour gets no label: a window from 480 to 1080 is labelled 8 to 17.
  for (std::int64_t hour = window_.start / 60; hour * 60 < window_.end; ++hour) {
    // A label is 14 pixels high, so 7 up centres it on its hour. The first stays level with the
    // top, clear of the header.
    const double y =
        headerHeight() + s.yOf(static_cast<double>(hour * 60)) - (hour * 60 == window_.start ? 0 : 7);
    painter.drawText(QRectF(0, y, kLabelWidth - 6, 14), Qt::AlignLeft | Qt::AlignTop,
                     fromUtf8(gridHourLabel(hour)));
  }
}

}  // namespace orvane::screens
