/*
 * Builds buttons that show a label above a value and let the user change that value in a picker. A
 * click runs choose(), which passes the stored value to the picker and waits for its answer. An
 * answer goes through the same setter callers use, which stores it and rewrites the value line,
 * and then the signal goes out. Setters called from outside emit nothing, so a caller can fill a
 * field without hearing its own change back.
 */
#include "ui/picker_field.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/clock_time_picker.h"
#include "ui/date_picker.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::ui {

using namespace std::chrono;

// chrono's month and day convert explicitly to unsigned only, hence the double cast; year converts
// to int directly.
QDate toQDate(CalendarDay day) {
  const year_month_day ymd{day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Needs a valid date: an invalid QDate reports 0 for year, month and day, and chrono leaves the
// day count of such a date unspecified.
CalendarDay fromQDate(QDate date) {
  return local_days{year{date.year()} / date.month() / date.day()};
}

PickerField::PickerField(AppScope& scope, const QString& label, const QString& icon, QWidget* parent)
    : QPushButton(parent),
      scope_(scope),
      icon_(icon),
      iconLabel_(new QLabel),
      label_(new QLabel(label)),
      value_(new QLabel) {
  setAccessibleName(label);
  setProperty("variant", QStringLiteral("picker"));
  setCursor(Qt::PointingHandCursor);
  setMinimumHeight(60);
  auto* text = new QVBoxLayout;
  text->setSpacing(0);
  text->addWidget(label_);
  text->addWidget(value_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 6, 14, 6);
  row->setSpacing(12);
  row->addWidget(iconLabel_);
  row->addLayout(text, 1);
  // Mouse events over the labels go to the button beneath, so the whole field is one press target.
  for (QLabel* part : {iconLabel_, label_, value_}) part->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(&scope_, &AppScope::themeChanged, this, &PickerField::applyTheme);
  applyTheme();
}

QString PickerField::valueText() const {
  return value_->text();
}

void PickerField::setLabel(const QString& label) {
  label_->setText(label);
  setAccessibleName(label);
}

void PickerField::setValueText(const QString& text) {
  value_->setText(text);
  // The button's own text stays empty, so assistive tools get the value as the description, next
  // to the label as the name.
  setAccessibleDescription(text);
}

void PickerField::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  // The pixmap has its colour drawn in, so each theme change needs a new one.
  iconLabel_->setPixmap(ui::materialIcon(icon_, false, s.onSurfaceVariant, 20).pixmap(20, 20));
  styleText(*label_, theme.text.bodySmall, theme, TextRole::muted);
  styleText(*value_, theme.text.bodyLarge, theme, TextRole::plain);
}

DateField::DateField(AppScope& scope, const QString& label, CalendarDay day, QWidget* parent)
    : PickerField(scope, label, QStringLiteral("calendar_month"), parent), day_(day) {
  // The member already holds the day; this call fills the value line.
  setDay(day);
  connect(this, &QPushButton::clicked, this, &DateField::choose);
}

void DateField::setDay(CalendarDay day) {
  day_ = day;
  setValueText(QString::fromStdString(scope_.formatting().date(LocalDateTime(day), "yMMMd")));
}

void DateField::choose() {
  if (const std::optional<QDate> picked = ui::showAppDatePicker(scope_, this, toQDate(day_))) {
    setDay(fromQDate(*picked));
    // Sent for each confirmed pick, even when the same day was chosen again.
    Q_EMIT dayPicked(day_);
  }
}

TimeField::TimeField(AppScope& scope, const QString& label, std::int64_t minute, QWidget* parent)
    : PickerField(scope, label, QStringLiteral("schedule"), parent), minute_(minute) {
  setMinute(minute);
  connect(this, &QPushButton::clicked, this, &TimeField::choose);
}

void TimeField::setMinute(std::int64_t minute) {
  minute_ = minute;
  setValueText(ui::formatMinute(scope_, minute));
}

void TimeField::choose() {
  // This tests whether there is an answer, not its value: a picked minute 0 is still applied.
  if (const std::optional<std::int64_t> picked = ui::showClockTimePicker(scope_, this, minute_)) {
    setMinute(*picked);
    Q_EMIT minutePicked(minute_);
  }
}

}  // namespace orvane::ui
