#pragma once
// Today's study against today's plan: the goal ring and how many sessions are left.

#include <QFrame>

class QLabel;

namespace orvane {
class AppScope;
}
namespace orvane::ui {
class GoalRing;
}

namespace orvane::screens::dashboard {

struct DashboardMoment;

class DailyProgressCard : public QFrame {
  Q_OBJECT

 public:
  explicit DailyProgressCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh(const DashboardMoment& moment);

  QString line() const;  // as plain text

 private:
  AppScope& scope_;
  QLabel* caption_;
  ui::GoalRing* ring_;
  QLabel* line_;
};

}  // namespace orvane::screens::dashboard
