#pragma once
// The time grid of the three-day view and the wide week view: a header of days, the hour labels and
// one day column per day, all fitted to the height without scrolling.

#include <QWidget>
#include <vector>

#include "screens/calendar/calendar_rules.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;
class DayColumn;
class DayMark;
struct DayMarks;

class TimeGrid : public QWidget {
  Q_OBJECT

 public:
  TimeGrid(AppScope& scope, const CalendarActions& actions, QWidget* parent = nullptr);

  void setDays(const std::vector<CalendarDay>& days, const std::vector<std::vector<DayEntry>>& entries,
               const std::vector<DayMarks>& marks, CalendarDay today, std::int64_t nowMinute);
  void setNowMinute(std::int64_t nowMinute);
  const std::vector<DayColumn*>& columns() const { return columns_; }
  // The all-day banners of each day's exams.
  const std::vector<std::vector<DayMark*>>& banners() const { return banners_; }
  HourWindow window() const { return window_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeColumns();
  QRect columnRect(std::size_t index) const;
  int headerHeight() const;

  AppScope& scope_;
  const CalendarActions& actions_;
  std::vector<CalendarDay> days_;
  CalendarDay today_;
  HourWindow window_;
  std::vector<DayColumn*> columns_;
  std::vector<std::vector<DayMark*>> banners_;
};

}  // namespace orvane::screens
