/*
 * Gives the generic row list its exam texts, icon and object names, and turns each exam into a
 * title and a formatted day; building the rows is left to the base class.
 */
#include "screens/courses/exams_section.h"

#include "ui/app_scope.h"

namespace orvane::screens {

ExamsSection::ExamsSection(AppScope& scope, QWidget* parent)
    : RowListSection(scope,
                     {.heading = scope.i18n("Exams"),
                      .note = {},
                      .icon = QStringLiteral("event"),
                      .rowName = QStringLiteral("examRow"),
                      .addName = QStringLiteral("addExam"),
                      .addText = scope.i18n("Add exam date")},
                     parent) {}

// Rows are passed in the order of `exams`, so row 2 stands for exams[2]. The day is formatted
// through the scope's formatting, not by hand.
void ExamsSection::showExams(const std::vector<Exam>& exams) {
  std::vector<Row> rows;
  for (const Exam& exam : exams)
    rows.push_back({QString::fromStdString(exam.name),
                    QString::fromStdString(scope_.formatting().date(LocalDateTime(exam.date), "yMMMEd"))});
  showRows(std::move(rows));
}

}  // namespace orvane::screens
