/*
 * Splits one due moment into a day field and a time field and joins them again on request. The
 * fields hold the only copy of the value, and a pick in either emits dueChanged() without it, so a
 * listener calls dueAt() to learn the new moment.
 */
#include "screens/tasks/task_due_section.h"

#include <QBoxLayout>

#include "screens/tasks/tasks_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/picker_field.h"

namespace orvane::screens {
namespace {

constexpr int kSideBySideWidth = 340;

}  // namespace

TaskDueSection::TaskDueSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent)
    : QWidget(parent), row_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
  const LocalDateTime due = task ? task->dueAt : proposedDueAt(scope.state().now());
  date_ = new ui::DateField(scope, scope.i18n("Due date"), dateOnly(due));
  time_ = new ui::TimeField(scope, scope.i18n("Due time"), minuteOfDay(due));
  date_->setObjectName(QStringLiteral("taskDueDateField"));
  time_->setObjectName(QStringLiteral("taskDueTimeField"));
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(12);
  row_->addWidget(date_);
  row_->addWidget(time_);
  connect(date_, &ui::DateField::dayPicked, this, &TaskDueSection::dueChanged);
  connect(time_, &ui::TimeField::minutePicked, this, &TaskDueSection::dueChanged);
}

// Midnight of the chosen day plus the minutes since then: minute 870 gives 14:30.
LocalDateTime TaskDueSection::dueAt() const {
  return LocalDateTime{date_->day()} + std::chrono::minutes{time_->minute()};
}

void TaskDueSection::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Turns the one layout instead of building another, so the fields keep their values. At a width
  // of 340 they stand side by side, at 339 one under the other.
  row_->setDirection(width() >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace orvane::screens
