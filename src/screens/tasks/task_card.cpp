/*
 * Shows one task and turns mouse and key input into signals that carry its id; the task itself is
 * not changed here. setTask() stores a copy, fills the labels and finishes with applyTheme(), the
 * step that sets fonts and colours. Overdue is judged against the `now` passed in, so the owner
 * has to call setTask() again as time passes or the theme or language changes. The notes are also
 * cut again on each resize, since what fits depends on the width.
 */
#include "screens/tasks/task_card.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextLayout>
#include <QVBoxLayout>

#include "platform/utf8.h"
#include "screens/tasks/done_toggle.h"
#include "screens/tasks/flow_layout.h"
#include "screens/tasks/tasks_rules.h"
#include "state/app_state.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

namespace {

constexpr int kNotesLines = 2;

// `text` laid out in `width`, kept to `maxLines` lines, the last one cut with an ellipsis.
QString elidedToLines(const QString& text, const QFont& font, int width, int maxLines) {
  const QFontMetrics metrics(font);
  QTextLayout layout(text, font);
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width is what breaks the line, so it has to be set before the line's start and length
    // are read.
    line.setLineWidth(width);
    if (lines.size() == maxLines - 1) {
      // Takes all the text that remains, not just this line's share, so an ellipsis appears
      // exactly when the rest is too wide. With maxLines 2, the first pass appends a whole line
      // and the second lands here. simplified() turns line breaks into spaces, which keeps the
      // rest on one line.
      lines.append(metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
      break;
    }
    lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The widgets made without a parent get one when the layouts below are filled.
TaskCard::TaskCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      toggle_(new DoneToggle(scope, this)),
      title_(new QLabel(this)),
      notes_(new QLabel(this)),
      due_(new QLabel),
      course_(new QWidget),
      courseDot_(new QLabel),
      courseName_(new QLabel),
      bell_(new QLabel) {
  setObjectName(QStringLiteral("taskCard"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  ui::setAccessibleRole(*this, QAccessible::Button);
  title_->setWordWrap(true);
  // The notes are cut to the label's width, so the text must not set that width in turn; Ignored
  // lets the layout alone decide it.
  notes_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  due_->setObjectName(QStringLiteral("taskDue"));
  bell_->setObjectName(QStringLiteral("taskReminderBell"));
  courseName_->setObjectName(QStringLiteral("taskCourse"));

  auto* courseLayout = new QHBoxLayout(course_);
  courseLayout->setContentsMargins(0, 0, 0, 0);
  courseLayout->setSpacing(6);
  courseLayout->addWidget(courseDot_);
  courseLayout->addWidget(courseName_);

  auto* details = new QWidget(this);
  auto* detailsLayout = new FlowLayout(details, 14, 4);
  detailsLayout->addWidget(due_);
  detailsLayout->addWidget(course_);
  detailsLayout->addWidget(bell_);

  auto* text = new QVBoxLayout;
  text->setSpacing(4);
  text->addWidget(title_);
  text->addWidget(notes_);
  text->addWidget(details);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 10, 16, 12);
  layout->setSpacing(8);
  layout->addWidget(toggle_, 0, Qt::AlignTop);
  layout->addLayout(text, 1);

  // The wanted state comes from the stored task, not from the toggle, which has already flipped by
  // now: an open task has no completedAt, so this emits true.
  connect(toggle_, &QAbstractButton::clicked, this,
          [this] { Q_EMIT completionToggled(task_.id, !task_.completedAt.has_value()); });
}

void TaskCard::setTask(const PlannerTask& task, LocalDateTime now) {
  // Stored first because elideNotes() and applyTheme() read task_ and not the argument.
  task_ = task;
  const bool done = task.completedAt.has_value();
  const bool overdue = task.isOverdue(now);
  toggle_->setDone(done);
  title_->setText(fromUtf8(task.title));
  notes_->setVisible(!task.notes.empty());
  elideNotes();
  const QString dueText = fromUtf8(formatTaskDue(scope_.formatting(), task.dueAt, dateOnly(now)));
  due_->setText(dueText);
  // A task whose course id is no longer found is shown like one without a course.
  const auto course = task.courseId ? scope_.state().courseById(*task.courseId) : std::nullopt;
  course_->setVisible(course.has_value());
  // The card is announced as one button, so its name gathers what the labels show: title, due
  // text, then course and reminder if present, as in "Essay, <due>, Biology, <reminder>".
  QString name = fromUtf8(task.title) + QStringLiteral(", ") + dueText;
  if (course) {
    courseName_->setText(fromUtf8(course->name));
    courseDot_->setPixmap(ui::courseDot(course->colorIndex, 8, 0, 2));
    name += QStringLiteral(", ") + courseName_->text();
  }
  // A finished task shows no bell, even if a reminder is still set on it.
  const bool ringing = task.reminderMinutesBefore && !done;
  bell_->setVisible(ringing);
  if (ringing) {
    const QString reminder = fromUtf8(reminderLabel(scope_.texts(), task.reminderMinutesBefore));
    bell_->setToolTip(reminder);
    bell_->setAccessibleName(reminder);
    name += QStringLiteral(", ") + reminder;
  }
  setAccessibleName(name);
  applyTheme(overdue);
}

// `overdue` is passed in because it depends on the moment given to setTask(), which is not kept;
// whether the task is done can be read from task_.
void TaskCard::applyTheme(bool overdue) {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  const bool done = task_.completedAt.has_value();
  QFont titleFont = theme.text.titleMedium.font;
  titleFont.setBold(true);
  titleFont.setStrikeOut(done);
  ui::styleText(*title_, titleFont, done ? ui::withOpacity(s.onSurfaceVariant, 0.7) : s.onSurface);
  ui::styleText(*notes_, theme.text.bodySmall, theme, ui::TextRole::muted);
  QFont dueFont = theme.text.labelMedium.font;
  dueFont.setBold(overdue);
  ui::styleText(*due_, dueFont, overdue ? s.error : s.onSurfaceVariant);
  ui::styleText(*courseName_, theme.text.labelMedium, theme, ui::TextRole::muted);
  const QIcon bell = ui::materialIcon(QStringLiteral("notifications"), false, s.onSurfaceVariant, 16);
  bell_->setPixmap(bell.pixmap(16, 16));
}

void TaskCard::elideNotes() {
  if (task_.notes.empty()) return;
  // The floor keeps a label not yet given real room from cutting the notes to almost nothing: a
  // width of 12 is treated as 40.
  const int width = std::max(notes_->width(), 40);
  // Starts from the full notes each time, not from the label's shortened text, so words come back
  // when the card grows wider.
  notes_->setText(elidedToLines(fromUtf8(task_.notes), notes_->font(), width, kNotesLines));
}

void TaskCard::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  elideNotes();
}

void TaskCard::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QFrame::mousePressEvent(event);
}

// Opens the task only if the left button went down on this card and comes up inside it; dragging
// off before letting go cancels.
void TaskCard::mouseReleaseEvent(QMouseEvent* event) {
  const bool tapped =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared whether or not it was a tap, so a later release needs a new press.
  pressed_ = false;
  if (tapped) Q_EMIT openRequested(task_.id);
}

void TaskCard::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Q_EMIT openRequested(task_.id);
      return;
    case Qt::Key_Delete:
      Q_EMIT deleteRequested(task_.id);
      return;
    default:
      // The base class ignores keys it has no use for, which lets them travel on to the parent.
      QFrame::keyPressEvent(event);
  }
}

}  // namespace orvane::screens
