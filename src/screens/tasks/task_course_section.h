#pragma once
// The task editor's course choice: no course, or one of the courses offered, each with its colour.

#include <cstdint>
#include <optional>

#include "models/planner_task.h"
#include "screens/tasks/task_field_section.h"

class QComboBox;

namespace orvane::screens {

class TaskCourseSection : public TaskFieldSection {
  Q_OBJECT

 public:
  TaskCourseSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent = nullptr);

  std::optional<std::int64_t> courseId() const;

 private:
  void fill(std::optional<std::int64_t> selected);

  QComboBox* choice_;
};

}  // namespace orvane::screens
