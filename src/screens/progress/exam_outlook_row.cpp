/*
 * Shows one exam as a list entry: a title line, a line with course and day, and an ExamOutlookView
 * below them. The outlook carries only ids, so setOutlook looks up the exam and the course in the
 * app state and copes with either being gone. It fills the child view first and then builds the
 * row's accessible name from all three, so the row reads as one item.
 */
#include "screens/progress/exam_outlook_row.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/progress/exam_outlook_view.h"
#include "state/app_state.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/course_colors.h"
#include "ui/elided_label.h"
#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::screens::progress {

ExamOutlookRow::ExamOutlookRow(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      title_(new ui::ElidedLabel),
      detail_(new ui::ElidedLabel),
      view_(new ExamOutlookView(scope, ExamOutlookView::Lines::cut)) {
  setObjectName(QStringLiteral("examOutlookRow"));
  // A row is read as one entry: the exam, then its outlook.
  setFocusPolicy(Qt::StrongFocus);
  ui::setAccessibleRole(*this, QAccessible::ListItem);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 10, 14, 10);
  column->setSpacing(4);
  column->addWidget(title_);
  column->addWidget(detail_);
  column->addWidget(view_);
}

void ExamOutlookRow::setOutlook(const ExamOutlook& outlook) {
  const ui::Theme& theme = scope_.theme();
  const auto& exams = *scope_.state().exams();
  // An id that is no longer among the exams leaves the title empty; the rest of the row is still
  // filled from the outlook itself.
  const auto exam =
      std::find_if(exams.begin(), exams.end(), [&](const Exam& e) { return e.id == outlook.examId; });
  const auto course = scope_.state().courseById(outlook.courseId);
  title_->setText(exam == exams.end() ? QString() : QString::fromStdString(exam->name));
  ui::styleText(*title_, theme.text.titleSmall, theme.scheme.onSurface);
  const QString day =
      QString::fromStdString(scope_.formatting().date(LocalDateTime(outlook.examDay), "MMMEd"));
  // Without a course the line is the day alone, with no separator in front.
  detail_->setText(course ? QString::fromStdString(course->name) + QStringLiteral(" · ") + day : day);
  ui::styleText(*detail_, theme.text.bodySmall, theme.scheme.onSurfaceVariant);
  view_->setOutlook(outlook);
  // Edged in the course's colour; in the accent without a course.
  ui::setLookProperty(*this, "course",
                       course ? QVariant(ui::courseColorSlot(course->colorIndex)) : QVariant());
  // This has to come after view_->setOutlook, which sets the accessible name read here; earlier,
  // the row would speak the previous outlook.
  setAccessibleName(
      QStringList{title_->text(), detail_->text(), view_->accessibleName()}.join(QStringLiteral(", ")));
}

QString ExamOutlookRow::titleText() const {
  return title_->text();
}

}  // namespace orvane::screens::progress
