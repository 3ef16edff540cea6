#pragma once
// The time picker: a 12-hour dial with a day-period choice, hours first and then minutes, and the same
// hour and minute as fields for the keyboard.

#include <QDialog>
#include <cstdint>
#include <optional>

class QPushButton;
class QSpinBox;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class ClockDial;

class ClockTimePicker : public QDialog {
  Q_OBJECT

 public:
  ClockTimePicker(AppScope& scope, std::int64_t startMinute, QWidget* parent = nullptr);

  // The time on show, as whole minutes after midnight.
  std::int64_t minuteOfDay() const;
  void setMinuteOfDay(std::int64_t minute);
  ClockDial* dial() const { return dial_; }

 private:
  void setPm(bool pm);
  void syncFromDial();

  ClockDial* dial_;
  QSpinBox* hour_;
  QSpinBox* minute_;
  QPushButton* am_;
  QPushButton* pm_;
  bool isPm_ = false;
};

// Shows the picker starting at `startMinute`; the chosen minute of the day, or nothing when cancelled.
std::optional<std::int64_t> showClockTimePicker(AppScope& scope, QWidget* parent, std::int64_t startMinute);

}  // namespace orvane::ui
