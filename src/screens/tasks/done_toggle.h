#pragma once
// The round check control at the start of a task card: an empty circle while open, a filled check
// circle when done. A check box to the keyboard and to screen readers, named by its tooltip.

#include <QCheckBox>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DoneToggle : public QCheckBox {
  Q_OBJECT

 public:
  explicit DoneToggle(AppScope& scope, QWidget* parent = nullptr);

  // Shows `done` and names the action a press would take, in the language in effect.
  void setDone(bool done);

  QSize sizeHint() const override { return {40, 40}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  AppScope& scope_;
};

}  // namespace orvane::screens
