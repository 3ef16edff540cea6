#pragma once
// The narrow week view: a strip of the seven days as pills, and below it the scrolling timeline of
// the selected day.

#include <QWidget>
#include <vector>

#include "screens/calendar/calendar_rules.h"

class QScrollArea;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;
class DayButton;
class DayColumn;

class DayStripView : public QWidget {
  Q_OBJECT

 public:
  DayStripView(AppScope& scope, const CalendarActions& actions, QWidget* parent = nullptr);

  // `days` are the strip's days with their entries; `selected` the timeline's day with its entries.
  void setDays(const std::vector<CalendarDay>& days, const std::vector<std::vector<DayEntry>>& entries,
               CalendarDay selected, const std::vector<DayEntry>& selectedEntries, CalendarDay today,
               std::int64_t nowMinute);
  const std::vector<DayButton*>& pills() const { return pills_; }
  DayColumn* timeline() const { return timeline_; }
  QScrollArea* timelineArea() const { return area_; }

 private:
  std::vector<DayButton*> pills_;
  DayColumn* timeline_;
  QScrollArea* area_;
};

}  // namespace orvane::screens
