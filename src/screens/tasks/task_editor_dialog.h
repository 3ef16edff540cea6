#pragma once
// The dialog that creates a task or edits one: title, due date and time, course, reminder (with a
// warning when it cannot fire) and notes; Save, Cancel, and Delete for an existing task. Leaving it
// with changes (Cancel, Esc, closing it) asks before they are discarded.

#include <QDate>
#include <QDialog>
#include <cstdint>
#include <optional>

#include "models/planner_task.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class DateField;
class TimeField;
}  // namespace orvane::ui

namespace orvane::screens {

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
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildFields();
  QWidget* buildButtons();
  void fillCourses();
  void fillReminders();
  void applyTheme();
  void updateWarning();
  void fitNotes();
  void setTitleError(bool shown);
  void setSaving(bool saving);
  void save();
  void remove();
  PlannerTask edited() const;

  AppScope& scope_;
  std::optional<PlannerTask> task_;
  PlannerTask opened_;
  bool titleError_ = false;

  QLabel* heading_;
  QLineEdit* title_;
  QLabel* titleLabel_;
  QLabel* titleErrorText_;
  QWidget* dueRow_;
  ui::DateField* dateField_;
  ui::TimeField* timeField_;
  QComboBox* course_;
  QLabel* courseLabel_;
  QComboBox* reminder_;
  QLabel* reminderLabel_;
  QLabel* warning_;
  QPlainTextEdit* notes_;
  QLabel* notesLabel_;
  QPushButton* delete_ = nullptr;
  QPushButton* cancel_;
  QPushButton* save_;
};

// Opens the editor as a modal dialog over `parent`; returns when it has closed.
void showTaskEditor(AppScope& scope, QWidget* parent, const std::optional<PlannerTask>& task = std::nullopt);

}  // namespace orvane::screens
