#pragma once
// The course editor's "Exams" block: one row per working exam and the button that adds one.

#include <vector>

#include "models/exam.h"
#include "screens/courses/row_list_section.h"

namespace orvane::screens {

class ExamsSection : public RowListSection {
 public:
  explicit ExamsSection(AppScope& scope, QWidget* parent = nullptr);

  void showExams(const std::vector<Exam>& exams);
};

}  // namespace orvane::screens
