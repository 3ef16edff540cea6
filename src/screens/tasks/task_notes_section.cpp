/*
 * Shows the notes in a plain text field whose height follows its content. fit() works out that
 * height once the stored text is loaded, then again whenever the text or the widget style changes.
 */
#include "screens/tasks/task_notes_section.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ui/app_scope.h"

namespace orvane::screens {
namespace {

constexpr int kMaxLines = 4;

}  // namespace

TaskNotesSection::TaskNotesSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent)
    : TaskFieldSection(scope, parent), edit_(new QPlainTextEdit) {
  edit_->setObjectName(QStringLiteral("taskNotesInput"));
  // Tab moves on to the next control instead of putting a tab character into the notes.
  edit_->setTabChangesFocus(true);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  addLabelled(scope.i18n("Notes (optional)"), edit_);
  if (task) edit_->setPlainText(QString::fromStdString(task->notes));
  fit();
  connect(edit_, &QPlainTextEdit::textChanged, this, &TaskNotesSection::fit);
}

std::string TaskNotesSection::notes() const {
  return edit_->toPlainText().toStdString();
}

void TaskNotesSection::changeEvent(QEvent* event) {
  TaskFieldSection::changeEvent(event);
  // The field's frame is as wide as the style draws it: another style changes its height.
  if (event->type() == QEvent::StyleChange) fit();
}

// Counts lines as wrapped on screen, not paragraphs, with at least one for each block: a paragraph
// wrapped onto two lines and an empty one make 3. Six lines are clamped to 4 and the rest scrolls.
// The document margin counts twice, for top and bottom.
void TaskNotesSection::fit() {
  const QFontMetrics metrics(edit_->font());
  int lines = 0;
  for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
    lines += std::max(block.layout() ? block.layout()->lineCount() : 1, 1);
  lines = std::clamp(lines, 1, kMaxLines);
  const QMargins margins = edit_->contentsMargins();
  edit_->setFixedHeight(lines * metrics.lineSpacing() + margins.top() + margins.bottom() +
                        2 * static_cast<int>(edit_->document()->documentMargin()) + 18);
}

}  // namespace orvane::screens
