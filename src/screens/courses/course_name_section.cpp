/*
 * Puts the name field and the colour swatches into one editor section, filled from the given
 * course, or with no name and colour index 0 for a new one.
 */
#include "screens/courses/course_name_section.h"

#include <QVBoxLayout>

#include "screens/courses/color_swatches.h"
#include "screens/courses/form_field.h"
#include "ui/app_scope.h"

namespace orvane::screens {

CourseNameSection::CourseNameSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent)
    : EditorSection(scope, parent),
      name_(new FormField(scope, QStringLiteral("courseName"),
                          scope.text("Course name", "Nombre de la asignatura"),
                          scope.text("e.g. Calculus II", "Ej.: Cálculo II"))),
      swatches_(new ColorSwatches(scope, course ? course->colorIndex : 0)) {
  if (course) name_->setText(QString::fromStdString(course->name));
  column()->addWidget(name_);
  addHeading(QStringLiteral("Color"));
  column()->addWidget(swatches_);
}

void CourseNameSection::applyTheme() {
  EditorSection::applyTheme();
  // A repaint is requested after the base class has applied the theme, so the swatches do not keep
  // the old look.
  swatches_->update();
}

}  // namespace orvane::screens
