#pragma once
// The course editor's "Term" block: the days the course starts and ends.

#include "models/calendar.h"
#include "screens/courses/editor_section.h"

namespace orvane::ui {
class DateField;
}

namespace orvane::screens {

class TermSection : public EditorSection {
  Q_OBJECT

 public:
  TermSection(AppScope& scope, CalendarDay start, CalendarDay end, QWidget* parent = nullptr);

  ui::DateField* start() const { return start_; }
  ui::DateField* end() const { return end_; }

 private:
  ui::DateField* start_;
  ui::DateField* end_;
};

}  // namespace orvane::screens
