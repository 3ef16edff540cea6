#pragma once
// Whether the week's availability covers what the courses ask for: a titled card with a bar filled to
// demand ÷ availability, in the error colour when it does not. Absent when nothing is demanded.

#include <QFrame>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class CapacityBar;

class CapacityCheckView : public QFrame {
  Q_OBJECT

 public:
  explicit CapacityCheckView(AppScope& scope, QWidget* parent = nullptr);

  void refresh();
  bool isOver() const { return over_; }
  double fill() const;
  QString text() const;

 private:
  AppScope& scope_;
  QWidget* card_;
  QLabel* icon_;
  QLabel* title_;
  CapacityBar* bar_;
  QLabel* text_;
  bool over_ = false;
};

}  // namespace orvane::screens
