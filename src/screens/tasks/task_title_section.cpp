/*
 * Holds the task's title and the message shown when it is missing. check() is called before saving
 * and turns the error on; the user's next edit of the field turns it off again.
 */
#include "screens/tasks/task_title_section.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/look_style.h"

namespace orvane::screens {

TaskTitleSection::TaskTitleSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent)
    : TaskFieldSection(scope, parent), edit_(new QLineEdit) {
  edit_->setObjectName(QStringLiteral("taskTitleInput"));
  addLabelled(scope.i18n("What do you need to do?"), edit_);
  error_ = addMessage(QStringLiteral("taskTitleError"));
  error_->setText(scope.i18n("Give the task a name."));
  if (task) edit_->setText(QString::fromStdString(task->title));
  connect(edit_, &QLineEdit::textEdited, this, [this] { setError(false); });
}

std::string TaskTitleSection::title() const {
  return edit_->text().toStdString();
}

bool TaskTitleSection::check() {
  // A title of spaces alone counts as no name.
  if (!edit_->text().trimmed().isEmpty()) return true;
  setError(true);
  edit_->setFocus();
  return false;
}

void TaskTitleSection::setError(bool shown) {
  // Leaves early when the message is already in the wanted state, so typing does no needless
  // restyling. isHidden() tells the message's own state even while the dialog is not on screen,
  // which isVisible() would not.
  if (error_->isHidden() != shown) return;
  error_->setVisible(shown);
  ui::setLookProperty(*edit_, "error", shown);
  edit_->setAccessibleDescription(shown ? error_->text() : QString());
  error_->setAccessibleName(error_->text());
  if (shown) ui::announce(*error_);
}

}  // namespace orvane::screens
