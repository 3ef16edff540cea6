#pragma once
// The task editor's reminder choice, with a warning under it when the chosen reminder cannot fire.

#include <cstdint>
#include <optional>

#include "models/planner_task.h"
#include "screens/tasks/task_field_section.h"

class QComboBox;

namespace orvane::screens {

class TaskReminderSection : public TaskFieldSection {
  Q_OBJECT

 public:
  // `due` is the moment the reminder counts back from.
  TaskReminderSection(AppScope& scope, const std::optional<PlannerTask>& task, LocalDateTime due,
                      QWidget* parent = nullptr);

  std::optional<std::int64_t> minutesBefore() const;
  void setDueAt(LocalDateTime due);

 private:
  void fill(std::optional<std::int64_t> chosen);
  void updateWarning();

  LocalDateTime due_;
  QComboBox* choice_;
  QLabel* warning_;
};

}  // namespace orvane::screens
