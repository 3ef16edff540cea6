/*
 * Lays a day's sessions and tasks out as one vertical list of reusable tiles. A refresh sets the
 * heading texts, brings the number of tiles in line with the data, merges the two lists by minute,
 * and puts the tiles into the layout in that order. Only then does it give the tiles their
 * content, because each one has to know whether it is the last one shown.
 */
#include "screens/dashboard/timeline_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/timeline_task_tile.h"
#include "screens/dashboard/timeline_tile.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

TimelineCard::TimelineCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      heading_(new QLabel),
      date_(new QLabel),
      empty_(new QLabel),
      list_(new QVBoxLayout) {
  styleCard(*this);
  setObjectName(QStringLiteral("timelineCard"));
  empty_->setObjectName(QStringLiteral("timelineEmpty"));
  empty_->setWordWrap(true);
  heading_->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(date_);
  list_->setSpacing(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  layout->setSpacing(12);
  layout->addLayout(top);
  layout->addWidget(empty_);
  layout->addLayout(list_);
}

void TimelineCard::refresh(const DashboardMoment& moment, bool restyle) {
  const ui::Theme& theme = scope_.theme();
  heading_->setText(scope_.i18n("Timeline"));
  ui::styleText(*heading_, theme.text.titleLarge);
  date_->setText(QString::fromStdString(scope_.formatting().date(LocalDateTime(moment.today), "MMMd")));
  ui::styleText(*date_, theme.text.labelLarge, theme.scheme.onSurfaceVariant);
  empty_->setText(scope_.i18n(
      "Nothing planned today. Tap \"Generate Plan\" to build your schedule, or enjoy the rest day!"));
  ui::styleText(*empty_, theme.text.bodyMedium, theme.scheme.onSurfaceVariant);
  empty_->setVisible(moment.todaySessions.empty() && moment.todayTasks.empty());

  // Tiles are matched to sessions and tasks by index, not by id. When an earlier entry goes away,
  // the later ones move to other tiles.
  const std::vector<StudySession>& sessions = moment.todaySessions;
  const std::vector<PlannerTask>& tasks = moment.todayTasks;
  while (tiles_.size() < sessions.size()) tiles_.push_back(new TimelineTile(scope_));
  while (taskTiles_.size() < tasks.size()) taskTiles_.push_back(new TimelineTaskTile(scope_));
  // A tile may be the one whose editor made this change: let it go after the event.
  while (taskTiles_.size() > tasks.size()) {
    // The tile leaves the layout and is hidden at once, while the object itself lives until
    // control returns to the event loop.
    list_->removeWidget(taskTiles_.back());
    taskTiles_.back()->hide();
    taskTiles_.back()->deleteLater();
    taskTiles_.pop_back();
  }
  // Sessions and tasks in one order of time; a session before a task due at its start. The tile of a
  // session whose course is gone is hidden, so the last tile shown ends the line.
  struct Placed {
    QWidget* tile;
    bool shown;
  };
  std::vector<Placed> order;
  std::size_t s = 0;
  std::size_t t = 0;
  while (s < sessions.size() || t < tasks.size()) {
    // A merge, not a sort: both lists have to arrive in order of time. With sessions at 540 and
    // 600 and a task due at 600, the order is 540, the session at 600, then the task, because the
    // strict comparison lets the session win a tie.
    if (s == sessions.size() || (t < tasks.size() && minuteOfDay(tasks[t].dueAt) < sessions[s].startMinute)) {
      order.push_back({taskTiles_[t++], true});
    } else {
      order.push_back({tiles_[s], scope_.state().courseById(sessions[s].courseId).has_value()});
      ++s;
    }
  }
  QWidget* lastShown = nullptr;
  for (const Placed& placed : order)
    if (placed.shown) lastShown = placed.tile;
  // In the card before anything shows them, so that no tile is ever a window of its own.
  for (std::size_t i = 0; i < order.size(); ++i) {
    // A new tile has index -1 and so always gets inserted. After step i, positions 0 to i are
    // right and tiles not yet placed lie behind them, so each insert index is valid. Tiles already
    // in place are not touched.
    if (list_->indexOf(order[i].tile) == static_cast<int>(i)) continue;
    list_->removeWidget(order[i].tile);
    list_->insertWidget(static_cast<int>(i), order[i].tile);
  }
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    // At most the session with the id of `upNext` is current; without an `upNext` no tile is.
    const bool current = moment.upNext && moment.upNext->id == sessions[i].id;
    tiles_[i]->setSession(sessions[i], current, tiles_[i] == lastShown, restyle);
  }
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    taskTiles_[i]->setTask(tasks[i], taskTiles_[i] == lastShown);
    // setTask() does not touch visibility, unlike setSession(), so a new task tile has to be shown
    // here.
    taskTiles_[i]->show();
  }
  // Surplus session tiles are hidden rather than deleted. They sit behind the placed ones in the
  // layout, where a hidden widget takes no room.
  for (std::size_t i = sessions.size(); i < tiles_.size(); ++i) tiles_[i]->hide();
  used_ = sessions.size();
}

// The first `used_` tiles match the sessions of the last refresh one to one; the surplus ones are
// left out.
std::vector<TimelineTile*> TimelineCard::tiles() const {
  return {tiles_.begin(), tiles_.begin() + static_cast<std::ptrdiff_t>(used_)};
}

}  // namespace orvane::screens::dashboard
