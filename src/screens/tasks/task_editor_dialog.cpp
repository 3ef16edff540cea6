#include "screens/tasks/task_editor_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>

#include "i18n/localized_error.h"
#include "models/same_fields.h"
#include "screens/tasks/tasks_rules.h"
#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/clock_time_picker.h"
#include "ui/confirm_dialog.h"
#include "ui/course_colors.h"
#include "ui/date_picker.h"
#include "ui/discard_changes.h"
#include "ui/label_style.h"
#include "ui/picker_field.h"
#include "ui/style_sheet.h"

namespace orvane::screens {

namespace {

using namespace std::chrono;

constexpr int kMaxWidth = 420;
constexpr int kSideBySideWidth = 340;  // of the content, for due date and due time on one line
constexpr int kMaxNotesLines = 4;

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon courseDot(const QColor& color) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawEllipse(QRectF(6, 6, 12, 12));
  return QIcon(pixmap);
}

QLabel* fieldLabel(QWidget* field) {
  auto* label = new QLabel;
  label->setBuddy(field);
  return label;
}

}  // namespace

TaskEditorDialog::TaskEditorDialog(AppScope& scope, std::optional<PlannerTask> task, QWidget* parent)
    : QDialog(parent),
      scope_(scope),
      task_(std::move(task)),
      heading_(new QLabel),
      title_(new QLineEdit),
      titleLabel_(fieldLabel(title_)),
      titleErrorText_(new QLabel),
      dueRow_(new QWidget),
      dateField_(new ui::DateField(scope, {}, {})),
      timeField_(new ui::TimeField(scope, {}, 0)),
      course_(new QComboBox),
      courseLabel_(fieldLabel(course_)),
      reminder_(new QComboBox),
      reminderLabel_(fieldLabel(reminder_)),
      warning_(new QLabel),
      notes_(new QPlainTextEdit),
      notesLabel_(fieldLabel(notes_)),
      cancel_(new QPushButton),
      save_(new QPushButton) {
  setObjectName(QStringLiteral("taskEditor"));
  const LocalDateTime due = task_ ? task_->dueAt : proposedDueAt(scope_.state().now());
  dateField_->setDay(dateOnly(due));
  timeField_->setMinute(minuteOfDay(due));

  heading_->setObjectName(QStringLiteral("dialogTitle"));
  heading_->setText(task_ ? scope_.text("Edit task", "Editar tarea")
                          : scope_.text("New task", "Nueva tarea"));
  setWindowTitle(heading_->text());

  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("taskEditorScroll"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QWidget* fields = buildFields();
  scroll->setWidget(fields);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading_);
  layout->addWidget(scroll, 1);
  layout->addWidget(buildButtons());

  if (task_) {
    title_->setText(fromUtf8(task_->title));
    notes_->setPlainText(fromUtf8(task_->notes));
  }
  fillCourses();
  fillReminders();
  updateWarning();
  applyTheme();
  fitNotes();
  opened_ = edited();

  connect(title_, &QLineEdit::textEdited, this, [this] { setTitleError(false); });
  connect(dateField_, &ui::DateField::dayPicked, this, &TaskEditorDialog::updateWarning);
  connect(timeField_, &ui::TimeField::minutePicked, this, &TaskEditorDialog::updateWarning);
  connect(reminder_, &QComboBox::currentIndexChanged, this, &TaskEditorDialog::updateWarning);
  connect(notes_, &QPlainTextEdit::textChanged, this, &TaskEditorDialog::fitNotes);

  setMaximumWidth(kMaxWidth);
  const QScreen* screen = parent ? parent->screen() : this->screen();
  // All fields at once where the screen has room for them and the heading and buttons; else they scroll.
  const int room = screen ? screen->availableGeometry().height() - 240 : 600;
  scroll->setMinimumHeight(std::min(fields->sizeHint().height(), std::max(room, 160)));
  resize(kMaxWidth, sizeHint().height());
  if (!task_) title_->setFocus();
}

QWidget* TaskEditorDialog::buildFields() {
  auto* fields = new QWidget;
  fields->setObjectName(QStringLiteral("taskEditorFields"));
  title_->setObjectName(QStringLiteral("taskTitleInput"));
  titleErrorText_->setObjectName(QStringLiteral("taskTitleError"));
  titleErrorText_->setWordWrap(true);
  titleErrorText_->hide();
  dateField_->setObjectName(QStringLiteral("taskDueDateField"));
  timeField_->setObjectName(QStringLiteral("taskDueTimeField"));
  course_->setObjectName(QStringLiteral("taskCourseChoice"));
  reminder_->setObjectName(QStringLiteral("taskReminderChoice"));
  warning_->setObjectName(QStringLiteral("taskReminderWarning"));
  warning_->setWordWrap(true);
  notes_->setObjectName(QStringLiteral("taskNotesInput"));
  notes_->setTabChangesFocus(true);
  notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* dueLayout = new QBoxLayout(QBoxLayout::LeftToRight, dueRow_);
  dueLayout->setContentsMargins(0, 0, 0, 0);
  dueLayout->setSpacing(12);
  dueLayout->addWidget(dateField_);
  dueLayout->addWidget(timeField_);

  auto* layout = new QVBoxLayout(fields);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(titleLabel_);
  layout->addWidget(title_);
  layout->addWidget(titleErrorText_);
  layout->addSpacing(10);
  layout->addWidget(dueRow_);
  layout->addSpacing(10);
  layout->addWidget(courseLabel_);
  layout->addWidget(course_);
  layout->addSpacing(10);
  layout->addWidget(reminderLabel_);
  layout->addWidget(reminder_);
  layout->addWidget(warning_);
  layout->addSpacing(10);
  layout->addWidget(notesLabel_);
  layout->addWidget(notes_);
  layout->addStretch(1);
  return fields;
}

QWidget* TaskEditorDialog::buildButtons() {
  auto* buttons = new QWidget;
  auto* layout = new QHBoxLayout(buttons);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  if (task_) {
    delete_ = new QPushButton(scope_.text("Delete", "Eliminar"));
    delete_->setObjectName(QStringLiteral("taskDeleteButton"));
    delete_->setProperty("variant", QStringLiteral("text"));
    delete_->setAutoDefault(false);
    connect(delete_, &QPushButton::clicked, this, &TaskEditorDialog::remove);
    layout->addWidget(delete_);
  }
  layout->addStretch(1);
  cancel_->setObjectName(QStringLiteral("taskCancelButton"));
  cancel_->setText(scope_.text("Cancel", "Cancelar"));
  cancel_->setProperty("variant", QStringLiteral("text"));
  cancel_->setAutoDefault(false);
  save_->setObjectName(QStringLiteral("taskSaveButton"));
  save_->setText(scope_.text("Save", "Guardar"));
  save_->setProperty("variant", QStringLiteral("filled"));
  save_->setDefault(true);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(save_, &QPushButton::clicked, this, &TaskEditorDialog::save);
  layout->addWidget(cancel_);
  layout->addWidget(save_);
  return buttons;
}

void TaskEditorDialog::fillCourses() {
  course_->addItem(scope_.text("No course", "Sin asignatura"), QVariant());
  const std::optional<std::int64_t> selected = task_ ? task_->courseId : std::nullopt;
  for (const Course& course : offeredCourses(*scope_.state().courses(), scope_.state().today(), selected)) {
    course_->addItem(courseDot(ui::courseColor(course.colorIndex)), fromUtf8(course.name),
                     QVariant::fromValue<qint64>(course.id));
    if (course.id == selected) course_->setCurrentIndex(course_->count() - 1);
  }
}

void TaskEditorDialog::fillReminders() {
  const std::optional<std::int64_t> chosen = task_ ? task_->reminderMinutesBefore : std::int64_t{30};
  for (const std::optional<std::int64_t>& minutes : kReminderChoices) {
    reminder_->addItem(fromUtf8(reminderLabel(scope_.state().languageCode(), minutes)),
                       minutes ? QVariant::fromValue<qint64>(*minutes) : QVariant());
    if (minutes == chosen) reminder_->setCurrentIndex(reminder_->count() - 1);
  }
  // A stored reminder that is not among the choices is kept as it is, not silently changed.
  if (chosen &&
      std::find(kReminderChoices.begin(), kReminderChoices.end(), chosen) == kReminderChoices.end()) {
    reminder_->addItem(fromUtf8(reminderLabel(scope_.state().languageCode(), chosen)),
                       QVariant::fromValue<qint64>(*chosen));
    reminder_->setCurrentIndex(reminder_->count() - 1);
  }
}

void TaskEditorDialog::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  titleLabel_->setText(scope_.text("What do you need to do?", "¿Qué tienes que hacer?"));
  title_->setAccessibleName(titleLabel_->text());
  dateField_->setLabel(scope_.text("Due date", "Fecha límite"));
  timeField_->setLabel(scope_.text("Due time", "Hora límite"));
  courseLabel_->setText(scope_.text("Course", "Asignatura"));
  course_->setAccessibleName(courseLabel_->text());
  reminderLabel_->setText(scope_.text("Reminder", "Recordatorio"));
  reminder_->setAccessibleName(reminderLabel_->text());
  notesLabel_->setText(scope_.text("Notes (optional)", "Notas (opcional)"));
  notes_->setAccessibleName(notesLabel_->text());
  titleErrorText_->setText(scope_.text("Give the task a name.", "Ponle un nombre a la tarea."));
  cancel_->setAccessibleName(cancel_->text());
  save_->setAccessibleName(save_->text());
  if (delete_) delete_->setAccessibleName(delete_->text());
  for (QLabel* label : {titleLabel_, courseLabel_, reminderLabel_, notesLabel_})
    ui::styleText(*label, theme.text.labelMedium, theme, ui::TextRole::muted);
  for (QLabel* label : {titleErrorText_, warning_})
    ui::styleText(*label, theme.text.bodySmall, theme, ui::TextRole::error);
  // Three lines at most, as the warnings are written to fit.
  warning_->setMaximumHeight(3 * QFontMetrics(warning_->font()).lineSpacing() + 2);
  setStyleSheet(
      QStringLiteral("QScrollArea#taskEditorScroll, QWidget#taskEditorFields { background: transparent; }"
                     "QLineEdit[error=\"true\"] { border: 1.5px solid %1; padding: 7px 11px; }"
                     "QPushButton#taskDeleteButton { color: %1; }"
                     "QPushButton#taskDeleteButton:focus { border: 2px solid %1; }")
          .arg(ui::cssColor(s.error)));
}

LocalDateTime TaskEditorDialog::dueAt() const {
  return LocalDateTime{dateField_->day()} + minutes{timeField_->minute()};
}

void TaskEditorDialog::updateWarning() {
  const QVariant minutes = reminder_->currentData();
  const ReminderWarning warning = reminderWarning(
      minutes.isValid() ? std::optional<std::int64_t>(minutes.toLongLong()) : std::nullopt, dueAt(),
      {scope_.state().notificationsEnabled(), scope_.notificationsAvailable(), scope_.state().now()});
  warning_->setText(fromUtf8(reminderWarningText(scope_.state().languageCode(), warning)));
  warning_->setVisible(warning != ReminderWarning::none);
}

void TaskEditorDialog::fitNotes() {
  // One line when empty, growing with the text up to four, then scrolling.
  const QFontMetrics metrics(notes_->font());
  int lines = 0;
  for (QTextBlock block = notes_->document()->begin(); block.isValid(); block = block.next())
    lines += std::max(block.layout() ? block.layout()->lineCount() : 1, 1);
  lines = std::clamp(lines, 1, kMaxNotesLines);
  const QMargins margins = notes_->contentsMargins();
  notes_->setFixedHeight(lines * metrics.lineSpacing() + margins.top() + margins.bottom() +
                         2 * static_cast<int>(notes_->document()->documentMargin()) + 18);
}

void TaskEditorDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  auto* layout = static_cast<QBoxLayout*>(dueRow_->layout());
  layout->setDirection(dueRow_->parentWidget()->width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                                            : QBoxLayout::TopToBottom);
}

void TaskEditorDialog::keyPressEvent(QKeyEvent* event) {
  // A held key acts once: the repeats of an Esc that closed a picker must not go on to close the editor.
  if (event->key() == Qt::Key_Escape && event->isAutoRepeat()) return event->accept();
  QDialog::keyPressEvent(event);
}

bool TaskEditorDialog::hasChanges() const {
  return !sameFields(edited(), opened_);
}

void TaskEditorDialog::reject() {
  const QPointer<TaskEditorDialog> self(this);
  if (hasChanges() && !ui::confirmDiscardChanges(scope_, this)) return;
  if (self) QDialog::reject();
}

void TaskEditorDialog::setTitleError(bool shown) {
  if (titleError_ == shown) return;
  titleError_ = shown;
  titleErrorText_->setVisible(shown);
  title_->setProperty("error", shown);
  title_->style()->unpolish(title_);
  title_->style()->polish(title_);
  title_->setAccessibleDescription(shown ? titleErrorText_->text() : QString());
  titleErrorText_->setAccessibleName(titleErrorText_->text());
  if (shown) ui::announce(*titleErrorText_);
}

void TaskEditorDialog::setSaving(bool saving) {
  for (QPushButton* button : {delete_, cancel_, save_})
    if (button) button->setEnabled(!saving);
}

PlannerTask TaskEditorDialog::edited() const {
  const QVariant course = course_->currentData();
  const QVariant reminder = reminder_->currentData();
  const PlannerTask base = task_.value_or(PlannerTask{});
  return base.withTitle(title_->text().toStdString())
      .withNotes(notes_->toPlainText().toStdString())
      .withCourseId(course.isValid() ? std::optional<std::int64_t>(course.toLongLong()) : std::nullopt)
      .withDueAt(dueAt())
      .withReminderMinutesBefore(reminder.isValid() ? std::optional<std::int64_t>(reminder.toLongLong())
                                                    : std::nullopt);
}

void TaskEditorDialog::save() {
  if (title_->text().trimmed().isEmpty()) {
    setTitleError(true);
    title_->setFocus();
    return;
  }
  setSaving(true);
  try {
    if (task_)
      scope_.state().updateTask(edited());
    else
      scope_.state().addTask(edited());
  } catch (const std::exception& error) {
    setSaving(false);
    scope_.showMessage(fromUtf8(localizedError(error, scope_.state().languageCode())));
    return;
  }
  accept();
}

void TaskEditorDialog::remove() {
  QPointer<TaskEditorDialog> self(this);
  const bool confirmed =
      ui::confirmDestructive(scope_, this, scope_.text("Delete this task?", "¿Eliminar esta tarea?"),
                             fromUtf8(task_->title), scope_.text("Delete", "Eliminar"));
  if (!self || !confirmed) return;
  try {
    scope_.state().deleteTask(task_->id);
  } catch (const std::exception& error) {
    scope_.showMessage(fromUtf8(localizedError(error, scope_.state().languageCode())));
    return;
  }
  scope_.showMessage(scope_.text("Task deleted", "Tarea eliminada"));
  accept();
}

void showTaskEditor(AppScope& scope, QWidget* parent, const std::optional<PlannerTask>& task) {
  QPointer<TaskEditorDialog> dialog = new TaskEditorDialog(scope, task, parent);
  dialog->exec();
  delete dialog;
}

}  // namespace orvane::screens
