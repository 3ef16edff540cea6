#pragma once
// The task editor's due date and due time, side by side where there is room, else one under the other.

#include <QWidget>
#include <optional>

#include "models/planner_task.h"

class QBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class DateField;
class TimeField;
}  // namespace orvane::ui

namespace orvane::screens {

class TaskDueSection : public QWidget {
  Q_OBJECT

 public:
  // The task's due moment, or for a new task the one the planner proposes.
  TaskDueSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent = nullptr);

  LocalDateTime dueAt() const;

 Q_SIGNALS:
  // A new day or time was picked.
  void dueChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QBoxLayout* row_;
  ui::DateField* date_;
  ui::TimeField* time_;
};

}  // namespace orvane::screens
