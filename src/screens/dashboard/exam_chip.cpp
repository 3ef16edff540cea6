/*
 * Shows one exam as three lines in a frame of fixed size, and skips the work when nothing it shows
 * has changed. setExam gathers the exam, the day and the course's name and colour into a snapshot,
 * compares it with the last one drawn, and only then rewrites the labels. Theme and language are
 * not in the snapshot, so a change of either has to come in through the restyle flag.
 */
#include "screens/dashboard/exam_chip.h"

#include <QLabel>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/course_colors.h"
#include "ui/elided_label.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

namespace {
constexpr int kChipWidth = 190;
constexpr int kChipHeight = 78;
}  // namespace

ExamChip::ExamChip(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), days_(new QLabel), title_(new ui::ElidedLabel), date_(new QLabel) {
  styleCard(*this);
  setObjectName(QStringLiteral("examChip"));
  setFixedSize(kChipWidth, kChipHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 8, 14, 8);
  layout->setSpacing(2);
  layout->addWidget(days_);
  layout->addWidget(title_);
  layout->addWidget(date_);
}

void ExamChip::setExam(const Exam& exam, CalendarDay today, bool restyle) {
  const ui::Theme& theme = scope_.theme();
  const AppState& state = scope_.state();
  const std::optional<Course> course = state.courseById(exam.courseId);
  // The day belongs to the snapshot because the countdown changes at midnight while the exam stays
  // the same. An exam whose course is not found has no course name and takes colour index 0.
  Shown next{exam.id,
             exam.courseId,
             exam.name,
             exam.date,
             today,
             course ? std::optional<std::string>(course->name) : std::nullopt,
             course ? course->colorIndex : 0};
  // Before the first call shown_ is empty and equals no snapshot, so that call draws even without
  // restyle.
  if (!restyle && shown_ == next) return;
  shown_ = std::move(next);
  const std::int64_t days = daysBetween(LocalDateTime(today), LocalDateTime(exam.date));
  daysColor_ = examChipIsUrgent(days) ? theme.scheme.error : ui::courseColor(course ? course->colorIndex : 0);
  days_->setText(QString::fromStdString(examChipDays(days, scope_.texts())));
  ui::styleText(*days_, theme.text.labelLarge, daysColor_);
  const QString title = QString::fromStdString(
      examChipTitle(course ? std::optional<std::string>(course->name) : std::nullopt, exam.name));
  title_->setText(title);
  ui::styleText(*title_, theme.text.bodyMedium);
  date_->setText(QString::fromStdString(scope_.formatting().date(LocalDateTime(exam.date), "MMMEd")));
  ui::styleText(*date_, theme.text.bodySmall);
  // Built from the title string itself, as the label that shows it may shorten it to fit the chip.
  setAccessibleName(QStringList{days_->text(), title, date_->text()}.join(QStringLiteral(", ")));
}

QString ExamChip::daysText() const {
  return days_->text();
}

}  // namespace orvane::screens::dashboard
