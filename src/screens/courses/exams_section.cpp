#include "screens/courses/exams_section.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "screens/courses/editor_row.h"
#include "ui/app_scope.h"

namespace orvane::screens {

ExamsSection::ExamsSection(AppScope& scope, QWidget* parent)
    : EditorSection(scope, parent), rows_(new QVBoxLayout) {
  addHeading(scope.text("Exams", "Exámenes"));
  rows_->setSpacing(2);
  column()->addLayout(rows_);
  QPushButton* add =
      addButton(QStringLiteral("addExam"), scope.text("Add exam date", "Añadir fecha de examen"));
  connect(add, &QPushButton::clicked, this, &ExamsSection::addRequested);
  column()->addWidget(add, 0, Qt::AlignLeft);
}

void ExamsSection::showExams(const std::vector<Exam>& exams) {
  exams_ = exams;
  clearRows(*rows_);
  for (std::size_t i = 0; i < exams_.size(); ++i) {
    const Exam& exam = exams_[i];
    auto* row = new EditorRow(
        scope_, QStringLiteral("event"), QString::fromStdString(exam.name),
        QString::fromStdString(scope_.formatting().date(LocalDateTime(exam.date), "yMMMEd")), false);
    row->setObjectName(QStringLiteral("examRow%1").arg(i));
    connect(row, &EditorRow::removeRequested, this, [this, i] { Q_EMIT removeRequested(i); });
    rows_->addWidget(row);
  }
}

void ExamsSection::applyTheme() {
  EditorSection::applyTheme();
  showExams(std::vector<Exam>(exams_));
}

}  // namespace orvane::screens
