#pragma once
// The course editor's "Classes" block: credits, lectures a week and lecture hours a week, on one line,
// or on two where the editor is narrow.

#include <optional>

#include "models/course.h"
#include "screens/courses/editor_section.h"

class QGridLayout;

namespace orvane::screens {

class FormField;

class ClassHoursSection : public EditorSection {
  Q_OBJECT

 public:
  ClassHoursSection(AppScope& scope, const std::optional<Course>& course, QWidget* parent = nullptr);

  FormField* credits() const { return credits_; }
  FormField* lectures() const { return lectures_; }
  FormField* lectureHours() const { return lectureHours_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrangeFields(bool narrow);

  FormField* credits_;
  FormField* lectures_;
  FormField* lectureHours_;
  QGridLayout* fields_;
  bool narrow_ = false;
};

}  // namespace orvane::screens
