#pragma once
// The task editor's first block: what the task is called, and the message when it has no name.

#include <optional>

#include "models/planner_task.h"
#include "screens/tasks/task_field_section.h"

class QLineEdit;

namespace orvane::screens {

class TaskTitleSection : public TaskFieldSection {
  Q_OBJECT

 public:
  TaskTitleSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  std::string title() const;
  // Whether the task has a name; when not, says so under the field and puts the focus there.
  bool check();

 private:
  void setError(bool shown);

  QLineEdit* edit_;
  QLabel* error_;
};

}  // namespace orvane::screens
