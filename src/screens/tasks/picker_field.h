#pragma once
// A field drawn like a text input that opens a picker when pressed: a label, the current value on one
// line, and a trailing icon.

#include <QAbstractButton>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class PickerField : public QAbstractButton {
  Q_OBJECT

 public:
  PickerField(AppScope& scope, QString icon, QWidget* parent = nullptr);

  void setLabel(const QString& label);
  void setValue(const QString& value);
  QString value() const { return value_; }

  QSize sizeHint() const override { return {160, 60}; }
  QSize minimumSizeHint() const override { return {100, 60}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateAccessibleText();

  AppScope& scope_;
  QString icon_;
  QString label_;
  QString value_;
};

}  // namespace orvane::screens
