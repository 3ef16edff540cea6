/*
 * Builds the modal form for a new or existing task and writes the result to the app state. The
 * section widgets hold the inputs, and edited() gathers them into one PlannerTask, which serves as
 * the baseline at opening, as the later side of the change check and as the value that is saved. A
 * change of the due moment is passed on to the reminder section, whose warning depends on it.
 * Saving and deleting end in accept(), while cancelling goes through reject(), which asks before
 * changes are lost.
 */
#include "screens/tasks/task_editor_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <initializer_list>

#include "i18n/localized_error.h"
#include "models/same_fields.h"
#include "screens/tasks/task_course_section.h"
#include "screens/tasks/task_due_section.h"
#include "screens/tasks/task_editor_buttons.h"
#include "screens/tasks/task_notes_section.h"
#include "screens/tasks/task_reminder_section.h"
#include "screens/tasks/task_title_section.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/confirm_dialog.h"
#include "ui/discard_changes.h"

namespace orvane::screens {

namespace {

constexpr int kMaxWidth = 420;

}  // namespace

// Members are initialised in the header's order: task_ comes first because the sections read it,
// and due_ comes before reminder_, which is given the due moment that due_ works out.
TaskEditorDialog::TaskEditorDialog(AppScope& scope, std::optional<PlannerTask> task, QWidget* parent)
    : QDialog(parent),
      scope_(scope),
      task_(std::move(task)),
      title_(new TaskTitleSection(scope, task_)),
      due_(new TaskDueSection(scope, task_)),
      course_(new TaskCourseSection(scope, task_)),
      reminder_(new TaskReminderSection(scope, task_, due_->dueAt())),
      notes_(new TaskNotesSection(scope, task_)),
      buttons_(new TaskEditorButtons(scope, task_.has_value())) {
  setObjectName(QStringLiteral("taskEditor"));
  auto* heading = new QLabel(task_ ? scope_.i18n("Edit task") : scope_.i18n("New task"));
  heading->setObjectName(QStringLiteral("dialogTitle"));
  setWindowTitle(heading->text());

  QScrollArea* scroll = buildScroll();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons_);
  // The baseline is read back from the inputs, not copied from task_, so what the sections fill in
  // themselves is no change. A new task's preset reminder of 30 minutes, for example, does not
  // bring up the discard question.
  opened_ = edited();

  // The reminder section keeps its own copy of the due moment, so it must be told of each change
  // or its warning would judge the old one.
  connect(due_, &TaskDueSection::dueChanged, this, [this] { reminder_->setDueAt(dueAt()); });
  connect(buttons_, &TaskEditorButtons::deleteRequested, this, &TaskEditorDialog::remove);
  connect(buttons_, &TaskEditorButtons::cancelRequested, this, &TaskEditorDialog::reject);
  connect(buttons_, &TaskEditorButtons::saveRequested, this, &TaskEditorDialog::save);

  setMaximumWidth(kMaxWidth);
  fitHeight(*scroll);
  if (!task_) title_->edit()->setFocus();
}

QScrollArea* TaskEditorDialog::buildScroll() {
  auto* fields = new QWidget;
  fields->setObjectName(QStringLiteral("taskEditorFields"));
  auto* column = new QVBoxLayout(fields);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  for (QWidget* section : std::initializer_list<QWidget*>{title_, due_, course_, reminder_, notes_})
    column->addWidget(section);
  // The stretch takes up spare height, so the sections stay together at the top when the area is
  // taller than they are.
  column->addStretch(1);

  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("taskEditorScroll"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(fields);
  return scroll;
}

// Sets the scroll area's minimum height to what the fields want, capped by the screen. With 1080
// available the room is 840: fields wanting 700 get 700, fields wanting 900 get 840 and scroll.
// With 300 available the room would be 60, so the floor of 160 applies.
void TaskEditorDialog::fitHeight(QScrollArea& scroll) {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  // All fields at once where the screen has room for them and the heading and buttons; else they scroll.
  const int room = screen ? screen->availableGeometry().height() - 240 : 600;
  scroll.setMinimumHeight(std::min(scroll.widget()->sizeHint().height(), std::max(room, 160)));
  // Must follow the minimum height set above: a scroll area's own size hint is capped at a small
  // multiple of the font height, so it is the minimum that carries the fields' height into the
  // dialog's hint.
  resize(kMaxWidth, sizeHint().height());
}

LocalDateTime TaskEditorDialog::dueAt() const {
  return due_->dueAt();
}

void TaskEditorDialog::keyPressEvent(QKeyEvent* event) {
  // A held key acts once: the repeats of an Esc that closed a picker must not go on to close the editor.
  if (event->key() == Qt::Key_Escape && event->isAutoRepeat()) return event->accept();
  // QDialog turns a first Esc press into reject(), so it meets the same question as Cancel.
  QDialog::keyPressEvent(event);
}

bool TaskEditorDialog::hasChanges() const {
  return !sameFields(edited(), opened_);
}

// Asks only when something differs from the baseline. The question runs while this dialog is open
// and the dialog may be destroyed meanwhile, for instance along with its parent, so the QPointer
// is checked before the base class is called.
void TaskEditorDialog::reject() {
  const QPointer<TaskEditorDialog> self(this);
  if (hasChanges() && !ui::confirmDiscardChanges(scope_, this)) return;
  if (self) QDialog::reject();
}

// Starts from the stored task, so fields without an input here, such as the id and the completion
// time, are carried over unchanged. A new task starts from a default PlannerTask.
PlannerTask TaskEditorDialog::edited() const {
  const PlannerTask base = task_.value_or(PlannerTask{});
  return base.withTitle(title_->title())
      .withNotes(notes_->notes())
      .withCourseId(course_->courseId())
      .withDueAt(dueAt())
      .withReminderMinutesBefore(reminder_->minutesBefore());
}

// Nothing is written until the title passes its check. If the write throws, the buttons come back
// and the dialog stays open with the inputs intact, so the user can try again.
void TaskEditorDialog::save() {
  if (!title_->check()) return;
  buttons_->setSaving(true);
  try {
    if (task_)
      scope_.state().updateTask(edited());
    else
      scope_.state().addTask(edited());
  } catch (const std::exception& error) {
    buttons_->setSaving(false);
    scope_.services().showMessage(QString::fromStdString(localizedError(error, scope_.texts())));
    return;
  }
  accept();
}

// Connected to the Delete button, which is offered only for an existing task, so task_ holds a
// value here. Once the deletion succeeds, accept() closes the editor without the discard question,
// even if fields were edited.
void TaskEditorDialog::remove() {
  QPointer<TaskEditorDialog> self(this);
  const bool confirmed = ui::confirmDestructive(scope_, this, scope_.i18n("Delete this task?"),
                                                QString::fromStdString(task_->title), scope_.i18n("Delete"));
  if (!self || !confirmed) return;
  try {
    scope_.state().deleteTask(task_->id);
  } catch (const std::exception& error) {
    scope_.services().showMessage(QString::fromStdString(localizedError(error, scope_.texts())));
    return;
  }
  scope_.services().reportChange(scope_.i18n("Task deleted"));
  accept();
}

// The dialog may be destroyed with its parent while exec() runs. The QPointer is then null and the
// delete does nothing; otherwise the delete keeps closed editors from piling up as children of the
// parent.
void showTaskEditor(AppScope& scope, QWidget* parent, const std::optional<PlannerTask>& task) {
  QPointer<TaskEditorDialog> dialog = new TaskEditorDialog(scope, task, parent);
  dialog->exec();
  delete dialog;
}

}  // namespace orvane::screens
