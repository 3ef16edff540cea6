#pragma once
// Today's sessions in order of time, the next one highlighted, each with its Done and Skip actions;
// today's open tasks among them at their due time.

#include <QFrame>
#include <vector>

#include "models/planner_task.h"

class QLabel;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

struct DashboardMoment;
class TimelineTaskTile;
class TimelineTile;

class TimelineCard : public QFrame {
  Q_OBJECT

 public:
  explicit TimelineCard(AppScope& scope, QWidget* parent = nullptr);
  // `restyle` after a new theme or language: every tile is drawn again, not only those that changed.
  void refresh(const DashboardMoment& moment, bool restyle);

  // The tiles in use, in order; tiles of sessions whose course is gone are among them, hidden.
  std::vector<TimelineTile*> tiles() const;
  const std::vector<TimelineTaskTile*>& taskTiles() const { return taskTiles_; }

 private:
  AppScope& scope_;
  QLabel* heading_;
  QLabel* date_;
  QLabel* empty_;
  QVBoxLayout* list_;
  // Kept across refreshes and reused, so a tile whose button started the change survives it.
  std::vector<TimelineTile*> tiles_;
  std::size_t used_ = 0;
  std::vector<TimelineTaskTile*> taskTiles_;
};

}  // namespace orvane::screens::dashboard
