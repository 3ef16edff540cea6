#pragma once
// One day of the time grid (fitted to its height) or the day timeline (96 per hour, scrolling): its
// hour lines, its entries side by side in lanes, today's tint and now-marker. It is a drop target
// that picks a new start in quarter hours, showing a ghost of the session where it would land; it
// shows the same ghost, labelled with the end, while a session's lower edge is dragged. A double-click
// on an empty part of the day adds a session there.

#include <QWidget>
#include <optional>
#include <vector>

#include "models/planner_task.h"
#include "screens/calendar/calendar_rules.h"
#include "screens/calendar/entry_block.h"
#include "screens/calendar/session_drag.h"

class QTimer;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DayMark;

class DayColumn : public QWidget, public SessionDropTarget {
  Q_OBJECT

 public:
  DayColumn(AppScope& scope, EntryStyle style, const CalendarActions& actions, QWidget* parent = nullptr);

  // `nowMinute` is used only when the day is today.
  void setDay(CalendarDay day, const std::vector<DayEntry>& entries, HourWindow window, bool isToday,
              std::int64_t nowMinute);
  // The open tasks due this day, marked at their due time (kept inside the hours shown).
  void setTasks(const std::vector<PlannerTask>& tasks);
  const std::vector<DayMark*>& taskMarks() const { return taskMarks_; }
  // Moves the now-marker; it is drawn only when the day is today.
  void setNowMinute(std::int64_t nowMinute);
  // The minute the now-marker is drawn at; none when the day is not today or the minute outside its hours.
  std::optional<std::int64_t> nowMarkerMinute() const;
  CalendarDay day() const { return day_; }
  MinuteScale scale() const;
  // The start the ghost shows while a session hovers.
  std::optional<std::int64_t> previewMinute() const { return previewMinute_; }
  const std::vector<EntryBlock*>& blocks() const { return blocks_; }

  // While the lower edge of `session` is dragged: the ghost of the session `minutes` long.
  void showResize(const StudySession& session, std::int64_t minutes);
  void clearResize();
  // The length the ghost shows while an edge is dragged.
  std::optional<std::int64_t> resizeMinutes() const;

  void sessionHover(const StudySession& session, QPoint topLeft) override;
  void sessionLeave() override;
  void sessionDrop(const StudySession& session, QPoint topLeft) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  class Overlay;

  double ghostInset() const;
  std::int64_t minuteFor(const StudySession& session, QPoint topLeft) const;
  void preview(const StudySession& session, QPoint topLeft);
  void autoScroll(const StudySession& session, QPoint topLeft);
  void onAutoScrolled();
  void clear();
  void placeEntries();
  void paintOverlay(QPainter& painter) const;
  void paintGhost(QPainter& painter, const StudySession& session, std::int64_t start, std::int64_t end,
                  std::int64_t labelMinute) const;

  AppScope& scope_;
  EntryStyle style_;
  const CalendarActions& actions_;
  Overlay* overlay_;
  CalendarDay day_;
  HourWindow window_;
  bool isToday_ = false;
  std::int64_t nowMinute_ = 0;
  std::vector<LaidOutEntry> laidOut_;
  std::vector<EntryBlock*> blocks_;
  std::vector<DayMark*> taskMarks_;

  std::optional<StudySession> previewSession_;
  std::optional<std::int64_t> previewMinute_;
  std::optional<QPoint> lastOffset_;
  std::optional<StudySession> resizing_;
  std::int64_t resizeMinutes_ = 0;
  QTimer* autoScroller_ = nullptr;
  int autoScrollStep_ = 0;
};

}  // namespace orvane::screens
