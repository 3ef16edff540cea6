#pragma once
// Recall over the last eight weeks: for each week a column of the topics in each review box (box 1 at
// the bottom, box 4 on top), and the week's average recall rating as a line on a 1 to 5 scale.

#include <vector>

#include "screens/progress/progress_chart.h"
#include "state/progress_pictures.h"

namespace orvane::screens::progress {

class RecallChart : public ProgressChart {
  Q_OBJECT

 public:
  explicit RecallChart(AppScope& scope, QWidget* parent = nullptr);
  void setWeeks(const std::vector<RecallWeek>& weeks);

 protected:
  int partCount() const override { return static_cast<int>(weeks_.size()); }
  QRectF partRect(int index) const override;
  QString partValue(int index) const override;
  int firstPart() const override { return std::max(partCount() - 1, 0); }
  void paintChart(QPainter& painter, const ui::Theme& theme) override;

 private:
  QRectF plot() const;
  std::int64_t mostTopics() const;

  std::vector<RecallWeek> weeks_;
};

}  // namespace orvane::screens::progress
