#pragma once
// The top-level screen: the five destinations in one stack, navigated by a side bar on windows 900
// wide and up or by a bottom bar below that. A page is built when first shown and then kept alive.

#include <QWidget>
#include <array>

#include "screens/shell/destinations.h"
#include "ui/destination.h"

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

  ui::Destination selected() const { return selected_; }
  void select(ui::Destination destination);
  // The page of `destination`, built now if it has not been shown yet.
  QWidget* page(ui::Destination destination);
  bool isWideLayout() const;
  QStackedWidget* pages() const { return pages_; }
  QWidget* bottomNavBar() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void selectIndex(int index);
  void applyLayout();
  void namePages();

  AppScope& scope_;
  ui::Destination selected_ = ui::Destination::dashboard;
  std::array<QWidget*, kDestinationCount> built_{};
  SideBar* sideBar_;
  QStackedWidget* pages_;
  QWidget* contentArea_;
  BottomNavBar* bottomBar_;
};

}  // namespace orvane::screens
