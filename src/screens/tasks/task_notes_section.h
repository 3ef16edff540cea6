#pragma once
// The task editor's notes: one line when empty, growing with the text up to four, then scrolling.

#include <optional>

#include "models/planner_task.h"
#include "screens/tasks/task_field_section.h"

class QPlainTextEdit;

namespace orvane::screens {

class TaskNotesSection : public TaskFieldSection {
  Q_OBJECT

 public:
  TaskNotesSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent = nullptr);

  std::string notes() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fit();

  QPlainTextEdit* edit_;
};

}  // namespace orvane::screens
