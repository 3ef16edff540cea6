#pragma once
// Hours studied per week for each course over the last eight weeks, one row of bars per course in its
// colour, with a dashed line at the course's weekly target.

#include "screens/progress/progress_chart.h"
#include "state/progress_pictures.h"

namespace orvane::screens::progress {

class CourseWeeksChart : public ProgressChart {
  Q_OBJECT

 public:
  explicit CourseWeeksChart(AppScope& scope, QWidget* parent = nullptr);
  void setWeeks(const WeeklyCourseMinutes& weeks);

 protected:
  int partCount() const override { return static_cast<int>(weeks_.courses.size() * kProgressWeeks); }
  QRectF partRect(int index) const override;
  QString partValue(int index) const override;
  int partAfterKey(int index, int key) const override;
  int firstPart() const override { return static_cast<int>(kProgressWeeks) - 1; }
  void paintChart(QPainter& painter, const ui::Theme& theme) override;

 private:
  double labelWidth() const;
  QRectF rowRect(std::size_t course) const;
  double scaleOf(const CourseWeeks& course) const;

  WeeklyCourseMinutes weeks_;
};

}  // namespace orvane::screens::progress
