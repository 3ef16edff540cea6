/*
 * Keeps the choice in the combo box itself: each entry carries its course id as item data, and
 * courseId() reads it back from the current entry. The list is filled once, during construction,
 * so courses changed later do not appear in it.
 */
#include "screens/tasks/task_course_section.h"

#include <QComboBox>
#include <QIcon>

#include "screens/tasks/tasks_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/course_colors.h"

namespace orvane::screens {

TaskCourseSection::TaskCourseSection(AppScope& scope, const std::optional<PlannerTask>& task, QWidget* parent)
    : TaskFieldSection(scope, parent), choice_(new QComboBox) {
  choice_->setObjectName(QStringLiteral("taskCourseChoice"));
  addLabelled(scope.i18n("Course"), choice_);
  fill(task ? task->courseId : std::nullopt);
}

// "No course" carries an invalid QVariant, which becomes nullopt; an id is a valid value even if
// it is 0.
std::optional<std::int64_t> TaskCourseSection::courseId() const {
  const QVariant course = choice_->currentData();
  return course.isValid() ? std::optional<std::int64_t>(course.toLongLong()) : std::nullopt;
}

void TaskCourseSection::fill(std::optional<std::int64_t> selected) {
  // Being first, this entry becomes current by itself and stays so if `selected` is empty or not
  // among the courses offered.
  choice_->addItem(scope_.i18n("No course"), QVariant());
  for (const Course& course : offeredCourses(*scope_.state().courses(), scope_.state().today(), selected)) {
    choice_->addItem(QIcon(ui::courseDot(course.colorIndex, 12, 6)), QString::fromStdString(course.name),
                     QVariant::fromValue<qint64>(course.id));
    // The course just added is the last entry: with three entries its index is 2.
    if (course.id == selected) choice_->setCurrentIndex(choice_->count() - 1);
  }
}

}  // namespace orvane::screens
