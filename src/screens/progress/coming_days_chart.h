#pragma once
// The next 14 days from today: the minutes planned each day as bars, and the reviews falling due that
// day as a count above its bar.

#include <vector>

#include "screens/progress/progress_chart.h"
#include "state/progress_pictures.h"

namespace orvane::screens::progress {

class ComingDaysChart : public ProgressChart {
  Q_OBJECT

 public:
  explicit ComingDaysChart(AppScope& scope, QWidget* parent = nullptr);
  void setDays(const std::vector<ComingDay>& days);

 protected:
  int partCount() const override { return static_cast<int>(days_.size()); }
  QRectF partRect(int index) const override;
  QString partValue(int index) const override;
  void paintChart(QPainter& painter, const ui::Theme& theme) override;

 private:
  QRectF column(int index) const;
  double scale() const;

  std::vector<ComingDay> days_;
};

}  // namespace orvane::screens::progress
