#pragma once
// One weekday of the weekly availability: its name, a slider of 30-minute steps from 0 to 8 hours,
// and the value as hours ("Off" at 0). Assistive technology reads the weekday as the slider's name
// and the hours as its value.

#include <QSlider>
#include <cstdint>
#include <functional>

class QAccessibleInterface;
class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// The factory Qt asks for a slider's interface (installed by `installQtBehaviour`).
QAccessibleInterface* availabilitySliderAccessible(const QString& className, QObject* object);

class AvailabilitySlider : public QSlider {
  Q_OBJECT

 public:
  explicit AvailabilitySlider(QWidget* parent = nullptr);

  std::int64_t minutes() const;
  // The value as read aloud and shown: "Off" or the hours.
  QString valueText() const { return valueText_; }
  void setValueText(const QString& text) { valueText_ = text; }

 protected:
  // The page scrolls under the pointer; only a slider with the focus takes the wheel.
  void wheelEvent(QWheelEvent* event) override;

 private:
  QString valueText_;
};

class AvailabilityRow : public QWidget {
  Q_OBJECT

 public:
  // `change` is called with the minutes the user chose.
  AvailabilityRow(AppScope& scope, std::function<void(std::int64_t)> change, QWidget* parent = nullptr);

  void refresh(const QString& weekdayName, std::int64_t minutes);
  AvailabilitySlider* slider() const { return slider_; }
  QLabel* valueLabel() const { return value_; }

 private:
  void showMinutes(std::int64_t minutes);

  AppScope& scope_;
  QLabel* weekday_;
  AvailabilitySlider* slider_;
  QLabel* value_;
};

}  // namespace orvane::screens
