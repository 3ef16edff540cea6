#pragma once
// The navigation bar of narrow windows: five destinations, each an icon over its label.

#include <QWidget>

#include "screens/shell/destinations.h"

namespace orvane::screens {

class BottomNavBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 72;

  BottomNavBar(AppScope& scope, QWidget* parent = nullptr);
  void setSelectedIndex(int index);
  int selectedIndex() const { return selected_; }
  // The destination the arrow keys are on.
  int focusedIndex() const { return focused_; }
  QString destinationLabel(int index) const;
  QRect destinationRect(int index) const { return itemRect(index); }
  // The label font in effect after fitting the labels to the window.
  QFont labelFont() const;

 Q_SIGNALS:
  void destinationTapped(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QRect itemRect(int index) const;
  void moveFocus(int step);
  int itemAt(QPoint point) const;  // -1 outside every destination

  AppScope& scope_;
  int selected_ = 0;
  int focused_ = 0;
  int pressed_ = -1;
};

}  // namespace orvane::screens
