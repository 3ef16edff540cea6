#pragma once
// The dialog that creates a task or edits one, one section widget for each block: title, due date and
// time, course, reminder (with a warning when it cannot fire) and notes; Save, Cancel, and Delete for
// an existing task. Leaving it with changes (Cancel, Esc, closing it) asks before they are discarded.

#include <QDialog>
#include <optional>

#include "models/planner_task.h"

class QScrollArea;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class TaskCourseSection;
class TaskDueSection;
class TaskEditorButtons;
class TaskNotesSection;
class TaskReminderSection;
class TaskTitleSection;

class TaskEditorDialog : public QDialog {
  Q_OBJECT

 public:
  // Edits `task`, or creates a new one when there is none.
  TaskEditorDialog(AppScope& scope, std::optional<PlannerTask> task, QWidget* parent = nullptr);

  // The due moment the inputs make up.
  LocalDateTime dueAt() const;
  // Whether the inputs differ from what the editor opened with.
  bool hasChanges() const;

  // Closes without saving, once the user chose to discard the changes there are.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QScrollArea* buildScroll();
  void fitHeight(QScrollArea& scroll);
  void save();
  void remove();
  PlannerTask edited() const;

  AppScope& scope_;
  std::optional<PlannerTask> task_;
  PlannerTask opened_;

  TaskTitleSection* title_;
  TaskDueSection* due_;
  TaskCourseSection* course_;
  TaskReminderSection* reminder_;
  TaskNotesSection* notes_;
  TaskEditorButtons* buttons_;
};

// Opens the editor as a modal dialog over `parent`; returns when it has closed.
void showTaskEditor(AppScope& scope, QWidget* parent, const std::optional<PlannerTask>& task = std::nullopt);

}  // namespace orvane::screens
