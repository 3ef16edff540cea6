#pragma once
// This week's study so far against this week's plan, in hours.

#include <QFrame>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class WeeklyGoalCard : public QFrame {
  Q_OBJECT

 public:
  explicit WeeklyGoalCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh();

  QString figure() const;

 private:
  AppScope& scope_;
  QLabel* icon_;
  QLabel* title_;
  QLabel* figure_;
};

}  // namespace orvane::screens::dashboard
