#pragma once
// The top-level screen: the five destinations in one stack that keeps them all alive, navigated by
// a side bar on windows 900 wide and up or by a bottom bar below that.

#include <QWidget>

class QStackedWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class BottomNavBar;
class SideBar;

class HomeShell : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWideLayoutWidth = 900;
  static constexpr int kMaxContentWidth = 1100;

  explicit HomeShell(AppScope& scope, QWidget* parent = nullptr);

  int selectedIndex() const { return selected_; }
  void select(int index);
  bool isWideLayout() const;
  QStackedWidget* pages() const { return pages_; }
  QWidget* bottomNavBar() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyLayout();

  AppScope& scope_;
  int selected_ = 0;
  SideBar* sideBar_;
  QStackedWidget* pages_;
  QWidget* contentArea_;
  BottomNavBar* bottomBar_;
};

}  // namespace orvane::screens
