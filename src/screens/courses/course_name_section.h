#pragma once
// The course editor's first block: the course's name and its colour.

#include <optional>

#include "models/course.h"
#include "screens/courses/editor_section.h"

namespace orvane::screens {

class ColorSwatches;
class FormField;

class CourseNameSection : public EditorSection {
  Q_OBJECT

 public:
  CourseNameSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent = nullptr);

  FormField* name() const { return name_; }
  ColorSwatches* swatches() const { return swatches_; }

 protected:
  void applyTheme() override;

 private:
  FormField* name_;
  ColorSwatches* swatches_;
};

}  // namespace orvane::screens
