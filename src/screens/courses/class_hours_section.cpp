/*
 * Shows three number fields for a course's class time in a grid that adapts to the section's
 * width. The constructor fills them from the course, or with defaults for a new one, and starts
 * with all three on one line. Later resizes rearrange them only when the width crosses the limit,
 * which narrow_ remembers.
 */
#include "screens/courses/class_hours_section.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/utf8.h"
#include "screens/courses/courses_rules.h"
#include "screens/courses/form_field.h"
#include "ui/app_scope.h"

namespace orvane::screens {
namespace {

// Below this width the lecture hours go under the other two fields.
constexpr int kNarrowFields = 448;

}  // namespace

ClassHoursSection::ClassHoursSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent)
    : EditorSection(scope, parent),
      credits_(new FormField(scope, QStringLiteral("credits"), scope.i18n("Credits"), {})),
      lectures_(new FormField(scope, QStringLiteral("lecturesPerWeek"), scope.i18n("Lectures/week"), {})),
      lectureHours_(new FormField(scope, QStringLiteral("lectureHours"), scope.i18n("Lecture h/week"), {})),
      fields_(new QGridLayout) {
  credits_->setText(course ? fromUtf8(editorNumber(course->credits, ".")) : QStringLiteral("3"));
  // A stored 0 is shown as 2, the same as for a new course; the other two fields show what is
  // stored.
  lectures_->setText(course && course->lecturesPerWeek != 0 ? QString::number(course->lecturesPerWeek)
                                                            : QStringLiteral("2"));
  lectureHours_->setText(course ? fromUtf8(editorNumber(course->weeklyLectureHours, "."))
                                : QStringLiteral("3"));
  addHeading(scope.i18n("Classes"),
             scope.i18n("How much class time this course has each week — informational, so you can "
                        "size your study time against it."));
  fields_->setHorizontalSpacing(12);
  fields_->setVerticalSpacing(10);
  column()->addLayout(fields_);
  arrangeFields(false);
}

void ClassHoursSection::resizeEvent(QResizeEvent* event) {
  EditorSection::resizeEvent(event);
  const bool narrow = width() < kNarrowFields;
  // At 448 pixels the fields still share one line, at 447 they break; resizes on the same side of
  // the limit leave the grid alone.
  if (narrow != narrow_) arrangeFields(narrow);
}

void ClassHoursSection::arrangeFields(bool narrow) {
  narrow_ = narrow;
  // removeWidget neither hides nor deletes a field, and does nothing on the first call, when the
  // grid is still empty.
  for (FormField* field : {credits_, lectures_, lectureHours_}) fields_->removeWidget(field);
  fields_->addWidget(credits_, 0, 0, Qt::AlignTop);
  fields_->addWidget(lectures_, 0, 1, Qt::AlignTop);
  if (narrow)
    fields_->addWidget(lectureHours_, 1, 0, 1, 2, Qt::AlignTop);
  else
    fields_->addWidget(lectureHours_, 0, 2, Qt::AlignTop);
  // Stretch factors outlast the widgets, so the empty third column must go back to 0 or it would
  // keep a third of the narrow width.
  for (int column = 0; column < 3; ++column) fields_->setColumnStretch(column, narrow && column == 2 ? 0 : 1);
}

}  // namespace orvane::screens
