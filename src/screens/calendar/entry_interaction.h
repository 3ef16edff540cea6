#pragma once
// How one calendar entry answers the mouse and the keyboard: a tap (where taps open) or Enter/Space
// opens its sheet, a planned session is dragged once the press travels the desktop's drag distance,
// Alt+arrows move a planned session by a quarter hour (up/down) or a day (left/right), and
// Alt+Shift+Up/Down make it a quarter hour shorter or longer.

#include <QObject>
#include <QPoint>
#include <optional>

#include "engine/day_layout.h"

class QWidget;

namespace orvane::screens {

struct CalendarActions;

class EntryInteraction : public QObject {
  Q_OBJECT

 public:
  // Watches `entry`, which becomes focusable; `actions` outlives it.
  EntryInteraction(QWidget& entry, const CalendarActions& actions, bool tapOpens);

  void setEntry(const DayEntry& entry) { dayEntry_ = entry; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isMovable() const;
  bool onKey(QEvent* event);
  void open() const;

  QWidget& entry_;
  const CalendarActions& actions_;
  bool tapOpens_;
  std::optional<DayEntry> dayEntry_;
  std::optional<QPoint> pressedAt_;
  bool dragging_ = false;
};

}  // namespace orvane::screens
