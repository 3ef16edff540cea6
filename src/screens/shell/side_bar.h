#pragma once
// The navigation column of wide windows: the product title, the five destinations, and the
// "Generate Plan" button at the bottom.

#include <QWidget>
#include <array>

#include "screens/shell/destinations.h"

class QLabel;
class QPushButton;

namespace orvane::screens {

class NavItem;

class SideBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 240;

  SideBar(AppScope& scope, QWidget* parent = nullptr);
  void setSelectedIndex(int index);

 Q_SIGNALS:
  void destinationTapped(int index);
  void generatePlanRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  AppScope& scope_;
  QLabel* title_;
  QLabel* caption_;
  std::array<NavItem*, kDestinationCount> items_{};
  QPushButton* generate_;
};

}  // namespace orvane::screens
