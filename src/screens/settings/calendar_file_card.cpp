/*
 * Builds the settings card for exporting the calendar and for keeping a calendar file up to date.
 * The constructor wires the clicks and lays out the rows without any text; refresh() then fills in
 * the texts, the colours and the stored choice, and has to run again when the state, the language
 * or the theme changes. Choices travel the other way: a click goes to the app state or to an
 * action function, and the handlers do not call refresh() themselves.
 */
#include "screens/settings/calendar_file_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "calendar_files/calendar_file.h"
#include "screens/settings/calendar_file_actions.h"
#include "screens/settings/setting_change.h"
#include "screens/settings/settings_rows.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/switch_toggle.h"

namespace orvane::screens {

CalendarFileCard::CalendarFileCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      export_(new ActionRow(QStringLiteral("event"))),
      liveTitle_(new TitledText),
      live_(new ui::SwitchToggle(scope)),
      place_(new ActionRow(QStringLiteral("folder"))) {
  setObjectName(QStringLiteral("card"));
  export_->setObjectName(QStringLiteral("exportCalendar"));
  live_->setObjectName(QStringLiteral("liveCalendarFile"));
  place_->setObjectName(QStringLiteral("liveCalendarFilePlace"));
  connect(export_, &ActionRow::clicked, this, [this] { exportCalendarWithFeedback(scope_, this); });
  // `clicked` comes from the user only; showing the stored choice must not store it again.
  connect(live_, &ui::SwitchToggle::clicked, this, [this](bool on) {
    // The setter takes both values, so the stored path is handed back along with the new on/off
    // value; the switch alone does not alter the place.
    changeSetting(scope_, this,
                  [this, on] { scope_.state().setCalendarFile(on, scope_.state().calendarFilePath()); });
  });
  connect(place_, &ActionRow::clicked, this, [this] { chooseLiveCalendarFile(scope_, this); });
  auto* liveRow = new QHBoxLayout;
  liveRow->setContentsMargins(8, 6, 8, 6);
  liveRow->setSpacing(16);
  liveRow->addWidget(liveTitle_, 1);
  liveRow->addWidget(live_, 0, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(6);
  layout->addWidget(export_);
  layout->addWidget(newDivider());
  // Attaching the row's layout here also makes this card the parent, and so the owner, of the
  // title and the switch.
  layout->addLayout(liveRow);
  layout->addWidget(place_);
}

void CalendarFileCard::refresh() {
  const AppState& state = scope_.state();
  export_->setTexts(scope_.i18n("Export to calendar (.ics)…"),
                    scope_.i18n("Your plan, classes, exams and tasks for any calendar app"));
  const QString liveLabel = scope_.i18n("Keep a calendar file up to date");
  liveTitle_->setTexts(liveLabel,
                       scope_.i18n("Rewritten after every change, for a calendar that subscribes to it"));
  liveTitle_->applyTheme(scope_);
  live_->setAccessibleName(liveLabel);
  live_->setChecked(state.calendarFileEnabled());
  // The row shows what liveCalendarFile() works out from the data directory and the stored path,
  // not the bare stored path.
  const std::filesystem::path file =
      liveCalendarFile(scope_.services().dataDirectory(), state.calendarFilePath());
  place_->setTexts(scope_.i18n("Calendar file"), QString::fromStdString(file.string()));
  place_->setVisible(state.calendarFileEnabled());
  const QColor iconColor = scope_.theme().scheme.primary;
  for (ActionRow* row : {export_, place_}) row->applyTheme(scope_, iconColor);
}

}  // namespace orvane::screens
