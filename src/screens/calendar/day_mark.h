#pragma once
// An exam or an open task marked on a calendar day: an all-day banner or a task marker in the time
// views (chip), or a row of the day's list. Focusable and named for screen readers; a task opens its
// editor on a tap, Enter or Space.

#include <QWidget>
#include <optional>
#include <vector>

#include "models/exam.h"
#include "models/planner_task.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CalendarActions;

enum class DayMarkStyle { chip, row };

class DayMark : public QWidget {
  Q_OBJECT

 public:
  DayMark(AppScope& scope, DayMarkStyle style, const CalendarActions& actions, QWidget* parent = nullptr);

  void setExam(const Exam& exam);
  void setTask(const PlannerTask& task);
  const std::optional<PlannerTask>& task() const { return task_; }
  const std::optional<Exam>& exam() const { return exam_; }
  // The main line and the line under it, as drawn.
  QString titleText() const;
  QString detailText() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void changed();
  void open() const;
  QColor color() const;
  QString courseName() const;

  AppScope& scope_;
  DayMarkStyle style_;
  const CalendarActions& actions_;
  std::optional<Exam> exam_;
  std::optional<PlannerTask> task_;
};

struct DayMarks;

// Makes `marks` hold one mark for each exam, then each task, of `day`, reusing the widgets it has;
// new ones are children of `parent`. Marks let go are deleted after the event that led here.
void showMarks(std::vector<DayMark*>& marks, const DayMarks& day, AppScope& scope, DayMarkStyle style,
               const CalendarActions& actions, QWidget* parent);

}  // namespace orvane::screens
