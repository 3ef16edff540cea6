#pragma once
// The course editor's "Exams" block: one row per working exam and the button that adds one.

#include <vector>

#include "models/exam.h"
#include "screens/courses/editor_section.h"

namespace orvane::screens {

class ExamsSection : public EditorSection {
  Q_OBJECT

 public:
  explicit ExamsSection(AppScope& scope, QWidget* parent = nullptr);

  void showExams(const std::vector<Exam>& exams);

 Q_SIGNALS:
  void addRequested();
  void removeRequested(std::size_t index);

 protected:
  void applyTheme() override;

 private:
  std::vector<Exam> exams_;
  QVBoxLayout* rows_;
};

}  // namespace orvane::screens
