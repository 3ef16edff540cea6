/*
 * Builds the labels and the outlook view once, in the constructor, and fills them from an exam and
 * a day in refresh, which must run before the card has text to show. The wordings come from the
 * dashboard rules, the fonts and colours from the scope's theme. The text accessors read the
 * labels back, so they give what the last refresh wrote.
 */
#include "screens/dashboard/deadline_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/dashboard_rules.h"
#include "screens/progress/exam_outlook_view.h"
#include "state/app_state.h"
#include "state/progress_pictures.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

DeadlineCard::DeadlineCard(AppScope& scope, QWidget* parent)
    : InsightCard(parent),
      scope_(scope),
      days_(new QLabel),
      unit_(new QLabel),
      line_(new QLabel),
      outlook_(new progress::ExamOutlookView(scope)) {
  setObjectName(QStringLiteral("deadlineCard"));
  days_->setObjectName(QStringLiteral("deadlineDays"));
  unit_->setObjectName(QStringLiteral("deadlineUnit"));
  line_->setObjectName(QStringLiteral("deadlineLine"));
  line_->setWordWrap(true);
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  row->addWidget(days_, 0, Qt::AlignBottom);
  row->addWidget(unit_, 1, Qt::AlignBottom);
  content()->addLayout(row);
  content()->addWidget(line_);
  content()->addWidget(outlook_);
}

void DeadlineCard::refresh(const Exam& exam, CalendarDay today) {
  const ui::Theme& theme = scope_.theme();
  // Counted from today to the exam: an exam today gives 0, shown as "00", and one in five days
  // "05".
  const std::int64_t days = daysBetween(LocalDateTime(today), LocalDateTime(exam.date));
  setCaption(scope_.i18n("UPCOMING DEADLINE"), theme);
  days_->setText(QString::fromStdString(deadlineDaysText(days)));
  ui::styleText(*days_, theme.text.displayLarge);
  unit_->setText(QString::fromStdString(deadlineUnit(days, scope_.texts())));
  ui::styleText(*unit_, theme.text.titleSmall, theme.scheme.error);
  // Both labels sit on the bottom edge of the row, but the large font reaches further below its
  // baseline. The difference becomes a bottom margin that lifts the unit onto the number's
  // baseline: descents of 12 and 4 give 8 pixels. It needs both fonts already set.
  unit_->setContentsMargins(0, 0, 0, days_->fontMetrics().descent() - unit_->fontMetrics().descent());
  line_->setText(QString::fromStdString(
      deadlineLine(courseNameOf(scope_.state(), exam.courseId), exam.name, exam.date, scope_.formatting())));
  ui::styleText(*line_, theme.text.bodyMedium, theme.scheme.onSurfaceVariant);
  const std::optional<ExamOutlook> outlook = examOutlookFor(scope_.state(), exam);
  // An exam may have no outlook; the view is then hidden and keeps its former content.
  outlook_->setVisible(outlook.has_value());
  if (outlook) outlook_->setOutlook(*outlook);
}

QString DeadlineCard::daysText() const {
  return days_->text();
}

QString DeadlineCard::unitText() const {
  return unit_->text();
}

QString DeadlineCard::lineText() const {
  return line_->text();
}

}  // namespace orvane::screens::dashboard
