#include "ui/date_picker.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_scope.h"
#include "ui/dialog_buttons.h"

namespace orvane::ui {

DatePicker::DatePicker(AppScope& scope, QDate initial, QWidget* parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)), initial_(initial) {
  setWindowTitle(scope.text("Select date", "Seleccionar fecha"));
  calendar_->setLocale(QLocale(scope.isSpanish() ? QLocale::Spanish : QLocale::English));
  calendar_->setFirstDayOfWeek(Qt::Monday);
  calendar_->setDateRange(kFirstPickableDate, kLastPickableDate);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setSelectedDate(std::clamp(initial, kFirstPickableDate, kLastPickableDate));
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { picked_ = true; });
  auto* buttons = cancelOkButtons(scope, *this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(calendar_);
  layout->addWidget(buttons);
  connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
}

QDate DatePicker::selectedDate() const {
  return picked_ ? calendar_->selectedDate() : initial_;
}

std::optional<QDate> showAppDatePicker(AppScope& scope, QWidget* parent, QDate initial) {
  QPointer<DatePicker> picker = new DatePicker(scope, initial, parent);
  const bool chosen = picker->exec() == QDialog::Accepted;
  if (!picker) return std::nullopt;
  const QDate date = picker->selectedDate();
  delete picker;
  if (!chosen) return std::nullopt;
  return date;
}

}  // namespace orvane::ui
