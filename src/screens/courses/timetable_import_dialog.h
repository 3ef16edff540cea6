#pragma once
// The preview of a timetable read from a calendar file: each weekly class with the course it goes to,
// ticked unless it is already there; the exams offered, unticked; and what is not imported, with why.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "calendar_files/timetable_plan.h"

class QListWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// The rows kept: indices into the plan's classes and exams.
struct TimetableChoice {
  std::vector<std::size_t> classes;
  std::vector<std::size_t> exams;
};

using CourseNamer = std::function<QString(std::int64_t courseId)>;

class TimetableImportDialog : public QDialog {
  Q_OBJECT

 public:
  TimetableImportDialog(AppScope& scope, const Timetable& timetable, const TimetablePlan& plan,
                        const CourseNamer& courseName, QWidget* parent = nullptr);

  TimetableChoice choice() const;

 private:
  QListWidget* classes_;
  QListWidget* exams_;
};

// Asks through the dialog seam; a queued answer is a list of two lists of row numbers (classes, exams).
// Nothing when cancelled.
std::optional<TimetableChoice> showTimetableImportDialog(AppScope& scope, QWidget* parent,
                                                         const Timetable& timetable,
                                                         const TimetablePlan& plan,
                                                         const CourseNamer& courseName);

}  // namespace orvane::screens
