/*
 * Puts the weekly hours field under a heading that explains it, with a hint label below. The
 * section does not work out the hint or check the hours: the owner reads hours() and passes a text
 * to showHint().
 */
#include "screens/courses/study_time_section.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/utf8.h"
#include "screens/courses/courses_rules.h"
#include "screens/courses/form_field.h"
#include "ui/app_scope.h"

namespace orvane::screens {

StudyTimeSection::StudyTimeSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent)
    : EditorSection(scope, parent),
      hours_(new FormField(scope, QStringLiteral("studyHours"), scope.i18n("Study hours / week"), {},
                           fromUtf8(scope.texts().i18nc("the unit after a number of hours", "h")))),
      hint_(new QLabel) {
  // A new course starts with 6 hours; an existing one shows its stored value.
  hours_->setText(course ? fromUtf8(editorNumber(course->weeklyStudyHours, ".")) : QStringLiteral("6"));
  addHeading(scope.i18n("Study time"),
             scope.i18n("The self-study hours you want to spend on this course each week (outside "
                        "lectures). This is what the planner spreads across the study time you set in "
                        "Settings."));
  column()->addWidget(hours_);
  hint_->setObjectName(QStringLiteral("studyHint"));
  hint_->setWordWrap(true);
  // Registering the hint as a note gives it the muted small type again after each theme change.
  followThemeAsNote(*hint_);
  column()->addWidget(hint_);
}

// Replaces the whole hint; an empty text leaves the label in place, but blank.
void StudyTimeSection::showHint(const QString& hint) {
  hint_->setText(hint);
}

}  // namespace orvane::screens
