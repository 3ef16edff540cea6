#pragma once
// Fields that open a picker when pressed: a label, an icon and a value, opening a picker when
// pressed. DateField holds a calendar day, TimeField a minute of the day.

#include <QPushButton>
#include <cstdint>

#include "models/calendar.h"

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// What both fields share: the look, the label line and the value line.
class PickerField : public QPushButton {
  Q_OBJECT

 public:
  PickerField(AppScope& scope, const QString& label, const QString& icon, QWidget* parent = nullptr);
  QString valueText() const;
  void setLabel(const QString& label);

 protected:
  void setValueText(const QString& text);
  AppScope& scope_;

 private:
  void applyTheme();

  QString icon_;
  QLabel* iconLabel_;
  QLabel* label_;
  QLabel* value_;
};

class DateField : public PickerField {
  Q_OBJECT

 public:
  DateField(AppScope& scope, const QString& label, CalendarDay day, QWidget* parent = nullptr);
  CalendarDay day() const { return day_; }
  void setDay(CalendarDay day);

 Q_SIGNALS:
  void dayPicked(CalendarDay day);

 private:
  void choose();

  CalendarDay day_;
};

class TimeField : public PickerField {
  Q_OBJECT

 public:
  TimeField(AppScope& scope, const QString& label, std::int64_t minute, QWidget* parent = nullptr);
  std::int64_t minute() const { return minute_; }
  void setMinute(std::int64_t minute);

 Q_SIGNALS:
  void minutePicked(std::int64_t minute);

 private:
  void choose();

  std::int64_t minute_;
};

QDate toQDate(CalendarDay day);
CalendarDay fromQDate(QDate date);

}  // namespace orvane::ui
