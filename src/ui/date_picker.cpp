/*
 * Lets the user choose a day from a month calendar with fixed limits. showAppDatePicker takes a
 * queued answer if there is one; otherwise it runs a DatePicker modally and reads the day from it
 * before deleting it. The dialog keeps the opening day apart from the calendar's selection,
 * because the calendar cannot select a day outside its range.
 */
#include "ui/date_picker.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_seam.h"
#include "ui/embedded_assets.h"

namespace orvane::ui {

DatePicker::DatePicker(AppScope& scope, QDate initial, QWidget* parent)
    : QDialog(parent), calendar_(new QCalendarWidget(this)), initial_(initial) {
  setWindowTitle(scope.i18n("Select date"));
  calendar_->setLocale(QLocale(QString::fromStdString(scope.state().languageCode())));
  calendar_->setFirstDayOfWeek(Qt::Monday);
  calendar_->setDateRange(kFirstPickableDate, kLastPickableDate);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Weekends in the text colour like every other day, not in Qt's red.
  QTextCharFormat weekend;
  weekend.setForeground(scope.theme().scheme.onSurface);
  calendar_->setWeekdayTextFormat(Qt::Saturday, weekend);
  calendar_->setWeekdayTextFormat(Qt::Sunday, weekend);
  // The month arrows as the app's own icons, on the header's primary colour.
  const QColor onHeader = scope.theme().scheme.onPrimary;
  // These are the object names Qt gives the calendar's inner buttons. If a lookup finds nothing,
  // that arrow keeps Qt's own icon.
  for (const auto& [name, icon] : {std::pair{"qt_calendar_prevmonth", "chevron_left"},
                                   std::pair{"qt_calendar_nextmonth", "chevron_right"}})
    if (auto* arrow = calendar_->findChild<QToolButton*>(QLatin1String(name)))
      arrow->setIcon(materialIcon(QLatin1String(icon), false, onHeader));
  // Qt leaves its grid of days unnamed; the arrow keys move the day.
  if (auto* days = calendar_->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview")))
    days->setAccessibleName(scope.i18n("Days of the month"));
  // Must come before the connection below, or this selection could count as the user's pick.
  // Opened with 10 May 2019, the calendar shows 1 January 2020, picked_ stays false, and OK still
  // answers 10 May 2019.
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
  // Nothing queued goes on to the real dialog; a queued dismissal returns nothing, like Cancel.
  if (const auto queued = takeQueuedDialogAnswer(QStringLiteral("date picker")))
    return *queued ? std::optional<QDate>((*queued)->toDate()) : std::nullopt;
  QPointer<DatePicker> picker = new DatePicker(scope, initial, parent);
  const bool chosen = picker->exec() == QDialog::Accepted;
  // The parent may have been destroyed while exec() ran and taken the picker with it, which leaves
  // no date to read.
  if (!picker) return std::nullopt;
  const QDate date = picker->selectedDate();
  delete picker;
  if (!chosen) return std::nullopt;
  return date;
}

}  // namespace orvane::ui
