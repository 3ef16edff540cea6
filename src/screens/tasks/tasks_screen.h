#pragma once
// The task list: Overdue, Today, Upcoming and a folding Completed group of task cards, an empty state,
// and the floating "Add task" button. It regroups itself when a task falls due or the day changes.

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

#include "models/planner_task.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orvane {
class AppScope;
}
namespace orvane::ui {
class SectionLabel;
}

namespace orvane::screens {

class CompletedHeader;
class TaskCard;
struct TaskGroups;

class TasksScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TasksScreen(AppScope& scope, QWidget* parent = nullptr);

  // The one-shot timer that regroups the list at the next boundary.
  const QTimer& regroupTimer() const { return regroup_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* buildEmptyState();
  void applyTheme();
  void refresh();
  void placeCards(const TaskGroups& groups, LocalDateTime now);
  TaskCard* cardFor(std::map<std::int64_t, TaskCard*>& previous, const PlannerTask& task, LocalDateTime now);
  void remakeSectionLabels();
  void addTask();
  void openTask(std::int64_t id);
  void confirmDelete(std::int64_t id);
  void setCompleted(std::int64_t id, bool completed);

  AppScope& scope_;
  QLabel* title_;
  QScrollArea* scroll_;
  QWidget* list_;
  QVBoxLayout* listLayout_;
  QWidget* empty_;
  QLabel* emptyIcon_;
  QLabel* emptyHeading_;
  QLabel* emptyText_;
  QPushButton* add_;
  ui::SectionLabel* overdueLabel_ = nullptr;
  ui::SectionLabel* todayLabel_ = nullptr;
  ui::SectionLabel* upcomingLabel_ = nullptr;
  CompletedHeader* completedHeader_;
  std::map<std::int64_t, TaskCard*> cards_;
  QTimer regroup_;
  bool stale_ = true;
  std::string labelsLanguage_;  // the language the section labels are written in
};

}  // namespace orvane::screens
