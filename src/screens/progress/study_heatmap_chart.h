#pragma once
// The minutes studied on each day of the term, one cell a day, weeks as columns from Monday at the
// top; deeper shades for longer days, the current streak ringed.

#include "screens/progress/progress_chart.h"
#include "state/progress_pictures.h"

namespace orvane::screens::progress {

class StudyHeatmapChart : public ProgressChart {
  Q_OBJECT

 public:
  explicit StudyHeatmapChart(AppScope& scope, QWidget* parent = nullptr);
  void setHeatmap(const StudyHeatmap& map);

 protected:
  int partCount() const override { return static_cast<int>(map_.minutes.size()); }
  QRectF partRect(int index) const override;
  QString partValue(int index) const override;
  int partAfterKey(int index, int key) const override;
  int firstPart() const override;
  void paintChart(QPainter& painter, const ui::Theme& theme) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double cell() const;
  void fitHeight();

  StudyHeatmap map_;
  std::int64_t most_ = 0;
};

}  // namespace orvane::screens::progress
