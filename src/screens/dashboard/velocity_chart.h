#pragma once
// Seven bars of study minutes, oldest on the left: the peak in the accent colour with its hours in a
// pill above it, days without study faint, each bar over its day's label.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

#include "screens/dashboard/dashboard_rules.h"

namespace orvane::screens::dashboard {

struct VelocityChartLook {
  QColor peak, bar, pillText, label;
  QFont pillFont, labelFont;
};

class VelocityChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 170;

  explicit VelocityChart(QWidget* parent = nullptr);

  // `peakPill` is the text over the peak bar; `labels` the seven day labels.
  void setBars(const VelocityBars& bars, const QString& peakPill, const QStringList& labels,
               const VelocityChartLook& look);
  const VelocityBars& bars() const { return bars_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  VelocityBars bars_{};
  QString peakPill_;
  QStringList labels_;
  VelocityChartLook look_;
};

}  // namespace orvane::screens::dashboard
