/*
 * Shows the reminder settings and decides which of their rows make sense at the moment. The main
 * switch and the lead time are written to the app state through changeSetting(), while the choice
 * to be reminded with the window closed goes straight to the BackgroundReminders service.
 * refresh() reads both sources and sets the texts, switches and row visibility from them, so it
 * must run after construction, before the user can reach the rows.
 */
#include "screens/settings/notifications_card.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "reminders/background_reminders.h"
#include "screens/settings/dropdown_tile.h"
#include "screens/settings/setting_change.h"
#include "screens/settings/settings_rows.h"
#include "screens/settings/settings_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/embedded_assets.h"
#include "ui/switch_toggle.h"

namespace orvane::screens {

NotificationsCard::NotificationsCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      switchTitle_(new TitledText),
      switch_(new ui::SwitchToggle(scope)),
      whileClosedRow_(new QWidget),
      whileClosedTitle_(new TitledText),
      whileClosed_(new ui::SwitchToggle(scope)),
      unavailable_(new QWidget),
      unavailableIcon_(new QLabel),
      unavailableText_(new TitledText),
      lead_(new DropdownTile(kReminderLeadOptions, [this](std::int64_t minutes) {
        // Works from the settings held at the moment of the pick, so values changed since the card
        // was built are kept.
        changeSetting(scope_, this, [this, minutes] {
          scope_.state().setSettings(scope_.state().settings().withReminderMinutesBefore(minutes));
        });
      })) {
  setObjectName(QStringLiteral("card"));
  switch_->setObjectName(QStringLiteral("sessionReminders"));
  whileClosed_->setObjectName(QStringLiteral("remindWhileClosed"));
  unavailable_->setObjectName(QStringLiteral("notificationsUnavailable"));
  lead_->comboBox()->setObjectName(QStringLiteral("reminderLead"));
  // `clicked` comes from the user only; showing the stored choice must not store it again.
  connect(switch_, &ui::SwitchToggle::clicked, this, [this](bool on) {
    changeSetting(scope_, this, [this, on] { scope_.state().setNotificationsEnabled(on); });
  });
  auto* switchRow = new QHBoxLayout;
  switchRow->setSpacing(16);
  switchRow->addWidget(switchTitle_, 1);
  switchRow->addWidget(switch_, 0, Qt::AlignVCenter);
  connect(whileClosed_, &ui::SwitchToggle::clicked, this, [this](bool on) {
    // The pointer is used untested, which relies on refresh() hiding this row whenever the service
    // is missing.
    scope_.services().backgroundReminders()->setEnabled(on);
    // Reading enabled() back shows what the service reports, which need not be what was clicked.
    refresh();
  });
  auto* whileClosedRow = new QHBoxLayout(whileClosedRow_);
  whileClosedRow->setContentsMargins(0, 0, 0, 0);
  whileClosedRow->setSpacing(16);
  whileClosedRow->addWidget(whileClosedTitle_, 1);
  whileClosedRow->addWidget(whileClosed_, 0, Qt::AlignVCenter);
  // Linux has no permission to grant: the only thing to say is that nothing will show.
  unavailableIcon_->setFixedSize(24, 24);
  auto* unavailableRow = new QHBoxLayout(unavailable_);
  unavailableRow->setContentsMargins(0, 0, 0, 0);
  unavailableRow->setSpacing(16);
  unavailableRow->addWidget(unavailableIcon_, 0, Qt::AlignVCenter);
  unavailableRow->addWidget(unavailableText_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);
  layout->addLayout(switchRow);
  layout->addWidget(unavailable_);
  layout->addWidget(whileClosedRow_);
  layout->addWidget(lead_);
}

void NotificationsCard::refresh() {
  const AppState& state = scope_.state();
  const QString switchLabel = scope_.i18n("Session reminders");
  switchTitle_->setTexts(switchLabel, scope_.i18n("Notify me before each session"));
  switchTitle_->applyTheme(scope_);
  switch_->setAccessibleName(switchLabel);
  switch_->setChecked(state.notificationsEnabled());
  // The warning depends on the notification service alone, so it can appear with reminders
  // switched on or off.
  unavailable_->setVisible(!scope_.services().notificationsAvailable());
  unavailableText_->setTexts(
      scope_.i18n("Desktop notifications are unavailable"),
      scope_.i18n("No notification service answered, so Orvane Study cannot show reminders."));
  unavailableText_->applyTheme(scope_);
  unavailableIcon_->setPixmap(
      ui::materialIcon(QStringLiteral("warning"), false, scope_.theme().scheme.error).pixmap(24, 24));
  // Only where a reminder agent can run: the desktop program with a notification service.
  BackgroundReminders* background = scope_.services().backgroundReminders();
  // Both must hold: with a service but reminders off, or reminders on but no service, the row is
  // hidden.
  whileClosedRow_->setVisible(background && state.notificationsEnabled());
  const QString whileClosedLabel = scope_.i18n("Remind me while Orvane Study is closed");
  whileClosedTitle_->setTexts(whileClosedLabel,
                              scope_.i18n("Reminders keep coming after you close the window"));
  whileClosedTitle_->applyTheme(scope_);
  whileClosed_->setAccessibleName(whileClosedLabel);
  // Without a service the hidden switch is set to off; the pointer is tested first so that null is
  // not followed.
  whileClosed_->setChecked(background && background->enabled());
  // The lead time needs only the main switch, so it stays when the row above is hidden for want of
  // a service.
  lead_->setVisible(state.notificationsEnabled());
  lead_->refresh(scope_, scope_.i18n("Remind me before"), state.settings().reminderMinutesBefore);
}

}  // namespace orvane::screens
