/*
 * Fills the editor's name and colour block once, at construction: an existing course supplies both
 * starting values, a new one starts blank with colour index 0. Later reads go through the
 * accessors of the two widgets.
 */
#include "screens/courses/course_name_section.h"

#include <QVBoxLayout>

#include "screens/courses/color_swatches.h"
#include "screens/courses/form_field.h"
#include "ui/app_scope.h"

namespace orvane::screens {

CourseNameSection::CourseNameSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent)
    : EditorSection(scope, parent),
      name_(new FormField(scope, QStringLiteral("courseName"), scope.i18n("Course name"),
                          scope.i18n("e.g. Calculus II"))),
      swatches_(new ColorSwatches(scope, course ? course->colorIndex : 0)) {
  if (course) name_->setText(QString::fromStdString(course->name));
  column()->addWidget(name_);
  addHeading(scope.i18n("Color"));
  column()->addWidget(swatches_);
}

void CourseNameSection::applyTheme() {
  EditorSection::applyTheme();
  // update() only schedules a repaint of the swatches.
  swatches_->update();
}

}  // namespace orvane::screens
