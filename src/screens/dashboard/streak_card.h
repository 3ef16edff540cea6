#pragma once
// The streak of study days: a flame, the number of days, and seven pills filled up to the streak.

#include "screens/dashboard/insight_card.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class StreakPills;

class StreakCard : public InsightCard {
  Q_OBJECT

 public:
  explicit StreakCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh();

  int filledPills() const;

 private:
  AppScope& scope_;
  QLabel* flame_;
  QLabel* days_;
  QLabel* unit_;
  StreakPills* pills_;
};

}  // namespace orvane::screens::dashboard
