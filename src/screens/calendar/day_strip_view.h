#pragma once
// The narrow week view: a strip of the seven days as pills, and below it the scrolling timeline of
// the selected day.

#include <QWidget>
#include <vector>

#include "screens/calendar/calendar_rules.h"

class QScrollArea;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;
class DayButton;
class DayColumn;
class DayMark;
struct DayMarks;

class DayStripView : public QWidget {
  Q_OBJECT

 public:
  DayStripView(AppScope& scope, const CalendarActions& actions, QWidget* parent = nullptr);

  // `days` are the strip's days with their entries and marks; `selected` the timeline's day with its
  // entries and marks: its exams as banners over the timeline, its tasks on it.
  void setDays(const std::vector<CalendarDay>& days, const std::vector<std::vector<DayEntry>>& entries,
               const std::vector<DayMarks>& marks, CalendarDay selected,
               const std::vector<DayEntry>& selectedEntries, const DayMarks& selectedMarks, CalendarDay today,
               std::int64_t nowMinute);
  const std::vector<DayMark*>& banners() const { return banners_; }
  const std::vector<DayButton*>& pills() const { return pills_; }
  DayColumn* timeline() const { return timeline_; }
  QScrollArea* timelineArea() const { return area_; }

 private:
  AppScope& scope_;
  const CalendarActions& actions_;
  std::vector<DayButton*> pills_;
  QVBoxLayout* bannerList_;
  std::vector<DayMark*> banners_;
  DayColumn* timeline_;
  QScrollArea* area_;
};

}  // namespace orvane::screens
