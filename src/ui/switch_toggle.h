#pragma once
// An on/off switch in the theme's colours: a rounded track with a thumb that slides to the on side.

#include <QAbstractButton>
#include <QVariantAnimation>

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class SwitchToggle : public QAbstractButton {
  Q_OBJECT

 public:
  explicit SwitchToggle(AppScope& scope, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {52, 32}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }

 private:
  AppScope& scope_;
  QVariantAnimation slide_;  // 0 off … 1 on
};

}  // namespace orvane::ui
