#pragma once
// One entry of a day column, painted as the time grid or the day timeline draws it: a session block
// (draggable when planned) or a class meeting block. Focusable; its accessible name reads like it.

#include <QWidget>
#include <optional>

#include "engine/day_layout.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;
class EntryInteraction;

enum class EntryStyle { grid, timeline };

class EntryBlock : public QWidget {
  Q_OBJECT

 public:
  EntryBlock(AppScope& scope, EntryStyle style, const CalendarActions& actions, QWidget* parent = nullptr);

  void setEntry(const DayEntry& entry);
  const std::optional<DayEntry>& entry() const { return entry_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString accessibleText() const;

  AppScope& scope_;
  EntryStyle style_;
  const CalendarActions& actions_;
  EntryInteraction* interaction_;
  std::optional<DayEntry> entry_;
};

}  // namespace orvane::screens
