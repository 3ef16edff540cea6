/*
 * Offers the reminder choices in a combo box and shows a warning below it. Each item carries its
 * minutes as item data, with an invalid QVariant for no reminder, so the choice is read back
 * without parsing its label. The warning is worked out again when the choice or the due moment
 * changes.
 */
#include "screens/tasks/task_reminder_section.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "screens/tasks/tasks_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"

namespace orvane::screens {

TaskReminderSection::TaskReminderSection(AppScope& scope, const std::optional<PlannerTask>& task,
                                         LocalDateTime due, QWidget* parent)
    : TaskFieldSection(scope, parent), due_(due), choice_(new QComboBox) {
  choice_->setObjectName(QStringLiteral("taskReminderChoice"));
  addLabelled(scope.i18n("Reminder"), choice_);
  warning_ = addMessage(QStringLiteral("taskReminderWarning"));
  // Three lines at most, as the warnings are written to fit.
  warning_->setMaximumHeight(3 * QFontMetrics(warning_->font()).lineSpacing() + 2);
  // A new task starts at 30 minutes, while an existing task without a reminder passes nullopt and
  // keeps "No reminder". Filling comes before the connect below, so adding and selecting items
  // does not set off updateWarning().
  fill(task ? task->reminderMinutesBefore : std::int64_t{30});
  updateWarning();
  connect(choice_, &QComboBox::currentIndexChanged, this, &TaskReminderSection::updateWarning);
}

std::optional<std::int64_t> TaskReminderSection::minutesBefore() const {
  const QVariant minutes = choice_->currentData();
  return minutes.isValid() ? std::optional<std::int64_t>(minutes.toLongLong()) : std::nullopt;
}

void TaskReminderSection::setDueAt(LocalDateTime due) {
  due_ = due;
  updateWarning();
}

void TaskReminderSection::fill(std::optional<std::int64_t> chosen) {
  const Catalogue& texts = scope_.texts();
  for (const std::optional<std::int64_t>& minutes : kReminderChoices) {
    choice_->addItem(QString::fromStdString(reminderLabel(texts, minutes)),
                     minutes ? QVariant::fromValue<qint64>(*minutes) : QVariant());
    // Two empty optionals compare equal, so nullopt selects the first entry.
    if (minutes == chosen) choice_->setCurrentIndex(choice_->count() - 1);
  }
  // A stored reminder that is not among the choices is kept as it is, not silently changed.
  if (chosen &&
      std::find(kReminderChoices.begin(), kReminderChoices.end(), chosen) == kReminderChoices.end()) {
    choice_->addItem(QString::fromStdString(reminderLabel(texts, chosen)),
                     QVariant::fromValue<qint64>(*chosen));
    choice_->setCurrentIndex(choice_->count() - 1);
  }
}

// Reads the settings, the notification service and the clock afresh on each call, so the text fits
// the moment of the last change.
void TaskReminderSection::updateWarning() {
  const ReminderWarning warning =
      reminderWarning(minutesBefore(), due_,
                      {scope_.state().notificationsEnabled(), scope_.services().notificationsAvailable(),
                       scope_.state().now()});
  warning_->setText(QString::fromUtf8(reminderWarningText(scope_.texts(), warning)));
  warning_->setVisible(warning != ReminderWarning::none);
}

}  // namespace orvane::screens
