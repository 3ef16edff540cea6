/*
 * Places two date fields side by side under the "Term" heading. Each starts at the day it is
 * given, and the section does not compare the two; owners reach the fields through start() and
 * end().
 */
#include "screens/courses/term_section.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/picker_field.h"

namespace orvane::screens {

TermSection::TermSection(AppScope& scope, CalendarDay start, CalendarDay end, QWidget* parent)
    : EditorSection(scope, parent),
      start_(new ui::DateField(scope, scope.i18n("Starts"), start)),
      end_(new ui::DateField(scope, scope.i18n("Ends"), end)) {
  start_->setObjectName(QStringLiteral("termStarts"));
  end_->setObjectName(QStringLiteral("termEnds"));
  addHeading(scope.i18n("Term"));
  auto* term = new QHBoxLayout;
  term->setSpacing(12);
  term->addWidget(start_);
  term->addWidget(end_);
  column()->addLayout(term);
}

}  // namespace orvane::screens
