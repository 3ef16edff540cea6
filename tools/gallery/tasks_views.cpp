// The tasks page with every group, its empty state, and the task editor new and editing.

#include <QApplication>
#include <QPushButton>

#include "app/app_root.h"
#include "demo_data.h"
#include "gallery_shot.h"
#include "screens/shell/home_shell.h"
#include "screens/tasks/completed_header.h"
#include "screens/tasks/task_editor_dialog.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/message_bar.h"

namespace orvane::gallery {

namespace {

using namespace std::chrono;

// Besides the demo's overdue and upcoming tasks: one due later today and one done, for all four groups.
std::vector<std::int64_t> addTodayAndDoneTasks(AppState& state) {
  PlannerTask reading;
  reading.title = "Read chapter 4";
  reading.notes =
      "Sections 4.1 to 4.3, and the worked examples at the end of the chapter before the seminar.";
  // Flooring to days drops the time of day, so this falls at 18:30 on the demo's day whatever hour
  // demoNow() has.
  reading.dueAt = floor<days>(demoNow()) + hours{18} + minutes{30};
  reading.reminderMinutesBefore = 30;
  PlannerTask form;
  form.title = "Enrolment form";
  // Noon of the day before the demo's, while completedAt lies three hours before demoNow(): a done
  // task that also has a past due time.
  form.dueAt = floor<days>(demoNow()) - days{1} + hours{12};
  form.completedAt = demoNow() - hours{3};
  return {state.addTask(reading).id, state.addTask(form).id};
}

void renderList(const GalleryShot& shot) {
  AppState& state = shot.scope.state();
  const std::vector<std::int64_t> added = addTodayAndDoneTasks(state);
  auto* completed = shot.window.findChild<screens::CompletedHeader*>();
  completed->setChecked(true);
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    shot.window.shell()->select(ui::Destination::tasks);
    GalleryShot::settle();
    shot.save(shot.window, shot.fileName(QStringLiteral("tasks-all-groups"), size.name));
  }
  completed->setChecked(false);
  // Must happen before renderEmpty() copies the task list, or these two would be put back with the
  // demo's own tasks and show up in later pictures.
  for (const std::int64_t id : added) state.deleteTask(id);
}

void renderEmpty(const GalleryShot& shot) {
  AppState& state = shot.scope.state();
  // A copy rather than a reference to the state's list: the next loop deletes from the state while
  // walking it, and the same copy refills the state at the end.
  const std::vector<PlannerTask> kept = *state.tasks();
  for (const PlannerTask& task : kept) state.deleteTask(task.id);
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    shot.window.shell()->select(ui::Destination::tasks);
    GalleryShot::settle();
    shot.save(shot.window, shot.fileName(QStringLiteral("tasks-empty"), size.name));
  }
  // Added in their former order. renderEditors() relies on this, since it takes the last task of
  // the list and would have none to edit if the state stayed empty.
  for (const PlannerTask& task : kept) state.addTask(task);
}

void renderEditors(const GalleryShot& shot) {
  {
    // The block destroys this dialog before the second editor is made. With std::nullopt in place
    // of a task it opens as a new one.
    screens::TaskEditorDialog editor(shot.scope, std::nullopt, &shot.window);
    // show() returns at once, where exec() would block here and leave no chance to take pictures
    // or press the button.
    editor.show();
    shot.save(editor, shot.fileName(QStringLiteral("task-editor-new")));
    // Nothing has been typed, so the save is tried with the form as it opened, and the same dialog
    // is then pictured again with its answer.
    editor.findChild<QPushButton*>(QStringLiteral("taskSaveButton"))->click();
    shot.save(editor, shot.fileName(QStringLiteral("task-editor-title-error")));
  }
  screens::TaskEditorDialog editor(shot.scope, shot.scope.state().tasks()->back(), &shot.window);
  editor.show();
  shot.save(editor, shot.fileName(QStringLiteral("task-editor-edit")));
}

}  // namespace

void renderTasksViews(const GalleryShot& shot) {
  // A message left by an earlier view would cover the list.
  if (auto* bar = shot.window.messageBar()) bar->closeCurrent();
  renderList(shot);
  renderEmpty(shot);
  renderEditors(shot);
  shot.window.shell()->select(ui::Destination::dashboard);
}

}  // namespace orvane::gallery
