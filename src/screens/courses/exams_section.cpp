/*
 * Supplies the wording and object names of the exam list and turns each exam into a title and a
 * formatted date, leaving row building, theme rebuilds and signals to RowListSection.
 */
#include "screens/courses/exams_section.h"

#include "ui/app_scope.h"

namespace orvane::screens {

ExamsSection::ExamsSection(AppScope& scope, QWidget* parent)
    : RowListSection(scope,
                     {.heading = scope.text("Exams", "Exámenes"),
                      .note = {},
                      .icon = QStringLiteral("event"),
                      .rowName = QStringLiteral("examRow"),
                      .addName = QStringLiteral("addExam"),
                      .addText = scope.text("Add exam date", "Añadir fecha de examen")},
                     parent) {}

// Rows keep the order of `exams`, so the index in removeRequested is a position in the vector last
// passed here.
void ExamsSection::showExams(const std::vector<Exam>& exams) {
  std::vector<Row> rows;
  for (const Exam& exam : exams)
    rows.push_back({QString::fromStdString(exam.name),
                    QString::fromStdString(scope_.formatting().date(LocalDateTime(exam.date), "yMMMEd"))});
  showRows(std::move(rows));
}

}  // namespace orvane::screens
