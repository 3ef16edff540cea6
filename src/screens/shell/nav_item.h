#pragma once
// One entry of the side bar: icon and label as one tap target, with the selection tint fading in.

#include <QAbstractButton>
#include <QVariantAnimation>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class NavItem : public QAbstractButton {
  Q_OBJECT

 public:
  NavItem(AppScope& scope, QString icon, QWidget* parent = nullptr);

  void setLabel(const QString& label);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppScope& scope_;
  QString icon_;
  bool selected_ = false;
  QVariantAnimation tint_;  // 0 unselected … 1 selected
};

}  // namespace orvane::screens
