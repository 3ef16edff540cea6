#pragma once
// An open task due today in the dashboard's timeline, at its due time among the sessions: a task mark
// on the line, the time, the title and its course. A tap, Enter or Space opens the task editor.

#include <QFrame>

#include "models/planner_task.h"

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class TimelineTaskTile : public QFrame {
  Q_OBJECT

 public:
  explicit TimelineTaskTile(AppScope& scope, QWidget* parent = nullptr);

  // `last` when no tile follows it on the line.
  void setTask(const PlannerTask& task, bool last);
  const PlannerTask& task() const { return task_; }
  QString titleText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void open();

  AppScope& scope_;
  PlannerTask task_;
  bool last_ = false;
  QLabel* time_;
  QLabel* title_;
  QLabel* detail_;
};

}  // namespace orvane::screens::dashboard
