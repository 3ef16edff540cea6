#pragma once
// A destination whose screen is not built yet: its title on a scrollable page.

#include <QScrollArea>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class PlaceholderScreen : public QScrollArea {
  Q_OBJECT

 public:
  PlaceholderScreen(AppScope& scope, int destination, QWidget* parent = nullptr);

 private:
  void refresh();

  AppScope& scope_;
  int destination_;
  QLabel* title_;
};

}  // namespace orvane::screens
