/*
 * Builds seven weekday rows and a weekly total, and writes each change back into the stored
 * availability. A row reports the minutes chosen, setMinutes puts them into a copy of the week and
 * saves it through changeSetting, and refresh reads the state back into the rows and the total.
 * The weekday names and the total are filled in by refresh, not by the constructor.
 */
#include "screens/settings/availability_card.h"

#include <QLabel>
#include <QVBoxLayout>

#include "i18n/placeholders.h"
#include "screens/settings/availability_row.h"
#include "screens/settings/setting_change.h"
#include "screens/settings/settings_rows.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {

AvailabilityCard::AvailabilityCard(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), intro_(newMutedText()), total_(new QLabel) {
  setObjectName(QStringLiteral("card"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(8);
  layout->addWidget(intro_);
  for (int weekday = 1; weekday <= 7; ++weekday) {
    auto* row =
        new AvailabilityRow(scope_, [this, weekday](std::int64_t minutes) { setMinutes(weekday, minutes); });
    row->slider()->setObjectName(QStringLiteral("availability%1").arg(weekday));
    // Weekdays count from 1 and the array from 0, so Sunday, 7, lands in slot 6; row() subtracts
    // the same 1.
    rows_[static_cast<std::size_t>(weekday - 1)] = row;
    layout->addWidget(row);
  }
  total_->setObjectName(QStringLiteral("weeklyTotal"));
  layout->addSpacing(4);
  layout->addWidget(total_);
}

void AvailabilityCard::refresh() {
  intro_->setText(
      scope_.i18n("Real time you can study each day. The planner never schedules more than this — "
                  "days at 0 are kept free."));
  ui::styleText(*intro_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
  const Availability& availability = scope_.state().availability();
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const std::string name = scope_.formatting().date(referenceDayForWeekday(weekday), "EEEE");
    row(weekday)->refresh(QString::fromStdString(name), availability.minutesFor(weekday));
  }
  // The week is summed in minutes and shown in hours. The cast to double keeps the part hours: 630
  // minutes give 10.5, not 10.
  const std::string hours =
      scope_.formatting().number(static_cast<double>(availability.weeklyMinutes()) / 60.0);
  total_->setText(
      QString::fromStdString(fillPlaceholder(scope_.texts().i18n("Total: {hours} h/week"), "hours", hours)));
  ui::styleText(*total_, scope_.theme().text.labelLarge, scope_.theme(), ui::TextRole::plain);
}

void AvailabilityCard::setMinutes(int weekday, std::int64_t minutes) {
  // setAvailability takes the whole week, so the change starts from a copy of the stored one and
  // the other six days keep their minutes.
  std::map<std::int64_t, std::int64_t> byWeekday = scope_.state().availability().minutesByWeekday();
  byWeekday[weekday] = minutes;
  changeSetting(scope_, this,
                [this, &byWeekday] { scope_.state().setAvailability(Availability(byWeekday)); });
}

}  // namespace orvane::screens
