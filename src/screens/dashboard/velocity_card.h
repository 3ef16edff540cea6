#pragma once
// Learning Velocity: the minutes studied on each of the last seven days, and their total in hours.

#include <QFrame>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

struct DashboardMoment;
class VelocityChart;

class VelocityCard : public QFrame {
  Q_OBJECT

 public:
  explicit VelocityCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh(const DashboardMoment& moment);

 private:
  AppScope& scope_;
  QLabel* heading_;
  QLabel* total_;
  VelocityChart* chart_;
};

}  // namespace orvane::screens::dashboard
