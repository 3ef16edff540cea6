#pragma once
// One task in the list: the done toggle, the title, the notes, and a row of details (the due text, the
// course, the reminder bell). A click or Enter opens it; Delete asks to delete it.

#include <QFrame>
#include <cstdint>

#include "models/planner_task.h"

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DoneToggle;

class TaskCard : public QFrame {
  Q_OBJECT

 public:
  explicit TaskCard(AppScope& scope, QWidget* parent = nullptr);

  // Shows `task` as it stands at `now`.
  void setTask(const PlannerTask& task, LocalDateTime now);
  const PlannerTask& task() const { return task_; }

  DoneToggle* doneToggle() const { return toggle_; }
  QLabel* dueLabel() const { return due_; }
  QLabel* reminderBell() const { return bell_; }

 Q_SIGNALS:
  void openRequested(std::int64_t taskId);
  void deleteRequested(std::int64_t taskId);
  void completionToggled(std::int64_t taskId, bool completed);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyTheme(bool overdue);
  void elideNotes();

  AppScope& scope_;
  PlannerTask task_;
  DoneToggle* toggle_;
  QLabel* title_;
  QLabel* notes_;
  QLabel* due_;
  QWidget* course_;
  QLabel* courseDot_;
  QLabel* courseName_;
  QLabel* bell_;
  bool pressed_ = false;
};

}  // namespace orvane::screens
