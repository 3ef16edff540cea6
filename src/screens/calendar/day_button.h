#pragma once
// A whole day to tap or to drop a session on (which keeps its time): a pill of the day strip or a
// cell of the month grid. Focusable; Enter or Space selects it.

#include <QColor>
#include <QWidget>
#include <vector>

#include "engine/day_layout.h"
#include "models/calendar.h"
#include "screens/calendar/session_drag.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;

enum class DayButtonStyle { pill, monthCell };

struct DayButtonState {
  CalendarDay day;
  bool selected = false;
  bool today = false;
  bool dimmed = false;       // a month cell of another month
  std::vector<QColor> dots;  // pills show one dot when the day has entries
  // What the day holds, for its spoken name.
  std::size_t sessions = 0;
  std::size_t classes = 0;
  std::size_t tasks = 0;
  std::vector<QColor> exams = {};  // the course colour of each exam of the day, ringing its number
};

// Counts the sessions and classes of `entries` into `state`.
void countEntries(DayButtonState& state, const std::vector<DayEntry>& entries);
struct DayMarks;
// Adds the exams (in their course's colour) and the open tasks of `marks` to `state`.
void countMarks(const AppScope& scope, DayButtonState& state, const DayMarks& marks);

class DayButton : public QWidget, public SessionDropTarget {
  Q_OBJECT

 public:
  DayButton(AppScope& scope, DayButtonStyle style, const CalendarActions& actions, QWidget* parent = nullptr);

  void setState(const DayButtonState& state);
  const DayButtonState& state() const { return state_; }
  bool isHovered() const { return hovered_; }

  void sessionHover(const StudySession& session, QPoint topLeft) override;
  void sessionLeave() override;
  void sessionDrop(const StudySession& session, QPoint topLeft) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  AppScope& scope_;
  DayButtonStyle style_;
  const CalendarActions& actions_;
  DayButtonState state_;
  bool hovered_ = false;
};

}  // namespace orvane::screens
