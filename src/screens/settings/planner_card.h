#pragma once
// How plans are laid out: session length, break, the daily start time, and how the planner spaces work.

#include <QFrame>

class QLabel;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DropdownTile;
class TitledText;

class PlannerCard : public QFrame {
  Q_OBJECT

 public:
  explicit PlannerCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  void pickStartTime();

  AppScope& scope_;
  DropdownTile* sessionLength_;
  DropdownTile* breakLength_;
  TitledText* startTitle_;
  QPushButton* startTime_;
  QLabel* explanation_;
};

}  // namespace orvane::screens
