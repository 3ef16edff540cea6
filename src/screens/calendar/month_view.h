#pragma once
// The month view: the weekday row, 42 day cells with the course colours of their entries, and the
// list of the selected day's entries as cards, ending with "Add session" for that day. Scrolls as a whole.

#include <QScrollArea>
#include <vector>

#include "screens/calendar/calendar_rules.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;
class DayButton;
class DayMark;
struct DayMarks;
class EntryInteraction;

class MonthView : public QScrollArea {
  Q_OBJECT

 public:
  MonthView(AppScope& scope, const CalendarActions& actions, QWidget* parent = nullptr);

  // `entries` and `marks` have one entry per day of `monthGridDays(month)`; `selectedEntries` and
  // `selectedMarks` are the selected day's.
  void setMonth(CalendarDay month, const std::vector<std::vector<DayEntry>>& entries,
                const std::vector<DayMarks>& marks, CalendarDay selected,
                const std::vector<DayEntry>& selectedEntries, const DayMarks& selectedMarks,
                CalendarDay today);
  // The selected day's exams, then its open tasks, over its entries.
  const std::vector<DayMark*>& listMarks() const { return listMarks_; }
  const std::vector<DayButton*>& cells() const { return cells_; }
  QWidget* dayList() const { return list_; }
  QPushButton* addSessionButton() const { return addSession_; }

 private:
  void fillList(CalendarDay selected, const std::vector<DayEntry>& entries, const DayMarks& marks);
  void dropListCard(std::size_t index);

  AppScope& scope_;
  const CalendarActions& actions_;
  std::vector<QLabel*> weekdays_;
  std::vector<DayButton*> cells_;
  QLabel* listTitle_;
  QWidget* list_;
  QVBoxLayout* listLayout_;
  QVBoxLayout* marksLayout_;
  std::vector<DayMark*> listMarks_;
  QPushButton* addSession_;
  CalendarDay selected_;
  struct ListCard {
    QWidget* card;
    EntryInteraction* interaction;
    bool isSession;
  };
  std::vector<ListCard> listCards_;  // in the order of the list
};

}  // namespace orvane::screens
