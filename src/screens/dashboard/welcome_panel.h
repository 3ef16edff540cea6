#pragma once
// What the dashboard shows before there is any course: a school icon, a welcome and a short guide.

#include <QWidget>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class WelcomePanel : public QWidget {
  Q_OBJECT

 public:
  explicit WelcomePanel(AppScope& scope, QWidget* parent = nullptr);
  void refresh();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  AppScope& scope_;
  QLabel* icon_;
  QLabel* title_;
  QLabel* guide_;
};

}  // namespace orvane::screens::dashboard
