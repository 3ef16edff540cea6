#pragma once
// The course editor's "Study time" block: the self-study hours a week and the hint of what the planner
// makes of them.

#include <optional>

#include "models/course.h"
#include "screens/courses/editor_section.h"

namespace orvane::screens {

class FormField;

class StudyTimeSection : public EditorSection {
  Q_OBJECT

 public:
  StudyTimeSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent = nullptr);

  FormField* hours() const { return hours_; }
  void showHint(const QString& hint);

 private:
  FormField* hours_;
  QLabel* hint_;
};

}  // namespace orvane::screens
