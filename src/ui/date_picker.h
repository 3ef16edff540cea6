#pragma once
// The date picker the screens share, limited to 1 January 2020 – 1 January 2035.

#include <QDate>
#include <QDialog>
#include <optional>

class QCalendarWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

inline const QDate kFirstPickableDate{2020, 1, 1};
inline const QDate kLastPickableDate{2035, 1, 1};

class DatePicker : public QDialog {
  Q_OBJECT

 public:
  DatePicker(AppScope& scope, QDate initial, QWidget* parent = nullptr);
  // The day the user picked; until they pick one, the day the picker was opened with.
  QDate selectedDate() const;
  QCalendarWidget* calendar() const { return calendar_; }

 private:
  QCalendarWidget* calendar_;
  QDate initial_;
  bool picked_ = false;
};

// The chosen day, or nothing when cancelled. A start outside the range opens at its nearest end, and
// OK without a pick answers that start unchanged.
std::optional<QDate> showAppDatePicker(AppScope& scope, QWidget* parent, QDate initial);

}  // namespace orvane::ui
