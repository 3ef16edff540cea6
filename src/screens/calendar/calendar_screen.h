#pragma once
// The calendar page: a header to step through time, the view switcher (three days, week, month), the
// body of the view, and on wide windows the side rail. Planned sessions move by drag and drop, by
// Alt+arrows on a focused block, or from their sheet.

#include <QWidget>
#include <set>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_rules.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DayStripView;
class MonthView;
class SessionDrag;
class SideRail;
class TimeGrid;

class CalendarScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSideRailMinWidth = 1020;
  static constexpr int kWeekGridMinWidth = 700;
  // Below it the header's "Add session" shows its icon only, leaving the title its room.
  static constexpr int kAddSessionTextMinWidth = 600;

  explicit CalendarScreen(AppScope& scope, QWidget* parent = nullptr);
  ~CalendarScreen() override;

  CalendarView view() const { return view_; }
  const CalendarAnchors& anchors() const { return anchors_; }
  const std::set<std::int64_t>& hiddenCourseIds() const { return hiddenCourseIds_; }
  void switchView(CalendarView view);
  void step(int delta);
  void goToToday();
  void toggleCourse(std::int64_t courseId);
  // Brings back every course the side rail's filters hid.
  void showAllCourses();

  // Moves `session` to `day` at `minute` (kept inside the day); tells the outcome in the message bar.
  void dropSession(const StudySession& session, CalendarDay day, std::int64_t minute);
  // Opens the dialog that adds a session on `day` from `minute`; the outcome is told once it is saved.
  void addSessionAt(CalendarDay day, std::int64_t minute);
  // Makes a planned session `minutes` long; tells the outcome in the message bar.
  void resizeSession(const StudySession& session, std::int64_t minutes);

  TimeGrid* timeGrid() const { return grid_; }
  DayStripView* dayStripView() const { return strip_; }
  MonthView* monthView() const { return month_; }
  SideRail* sideRail() const { return rail_; }
  SessionDrag& drag() const { return *drag_; }
  QString headerTitle() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void followMinute();
  void refreshHeader();
  void fitAddSessionButton();
  void refreshBody();
  void selectDay(CalendarDay day);
  void focusSession(std::int64_t sessionId);
  // Where the header's "Add session" starts: the day in view, at the planner's start of study.
  CalendarDay dayForNewSession() const;
  int bodyWidth() const;

  AppScope& scope_;
  SessionDrag* drag_;
  CalendarActions actions_;
  CalendarView view_ = CalendarView::week;
  CalendarAnchors anchors_;
  std::set<std::int64_t> hiddenCourseIds_;
  bool stale_ = true;

  QLabel* title_;
  QLabel* range_;
  QPushButton* today_;
  QPushButton* addSession_;
  // Without the side rail, the one way back to courses its filters hid.
  QPushButton* showAll_;
  QToolButton* previous_;
  QToolButton* next_;
  QButtonGroup* views_;
  QStackedWidget* body_;
  TimeGrid* grid_;
  DayStripView* strip_;
  MonthView* month_;
  SideRail* rail_;
};

}  // namespace orvane::screens
