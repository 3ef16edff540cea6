/*
 * Assembles the settings cards into one scrolling column and keeps their words and colours
 * current. The constructor only builds and connects; the first fill happens in showEvent, because
 * the page starts out stale. After that a change of data or theme refreshes a visible page at once
 * and marks a hidden one stale until it is next shown. The calendar account has a shorter path of
 * its own, which also runs while the page is hidden.
 */
#include "screens/settings/settings_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "screens/settings/appearance_card.h"
#include "screens/settings/availability_card.h"
#include "screens/settings/backup_card.h"
#include "screens/settings/calendar_account_card.h"
#include "screens/settings/calendar_file_card.h"
#include "screens/settings/capacity_check.h"
#include "screens/settings/danger_zone_card.h"
#include "screens/settings/language_card.h"
#include "screens/settings/notifications_card.h"
#include "screens/settings/planner_card.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/centered_page.h"
#include "ui/label_style.h"
#include "ui/section_label.h"

namespace orvane::screens {
namespace {

// The title and the column are centred separately, so both are given the same width and margin to
// line up.
constexpr int kColumnWidth = 640;
constexpr int kMinimumMargin = 16;

}  // namespace

SettingsScreen::SettingsScreen(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      title_(new QLabel),
      language_(new LanguageCard(scope)),
      availability_(new AvailabilityCard(scope)),
      capacity_(new CapacityCheckView(scope)),
      planner_(new PlannerCard(scope)),
      notifications_(new NotificationsCard(scope)),
      appearance_(new AppearanceCard(scope)),
      backup_(new BackupCard(scope)),
      calendarFile_(new CalendarFileCard(scope)),
      calendarAccount_(new CalendarAccountCard(scope)),
      dangerZone_(new DangerZoneCard(scope)) {
  title_->setObjectName(QStringLiteral("settingsTitle"));
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("settingsScroll"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the column follow the width of the window; otherwise the scroll area would leave it at
  // its own size.
  scroll->setWidgetResizable(true);
  scroll->setWidget(ui::centeredPage(newColumn(), kColumnWidth, kMinimumMargin));
  // The title sits outside the scroll area and stays in place while the cards move.
  auto* titleBar = ui::centeredPage(title_, kColumnWidth, kMinimumMargin);
  // Setting the margins replaces all four sides, so the side margins are repeated here. This
  // relies on centeredPage giving its widget a layout.
  titleBar->layout()->setContentsMargins(kMinimumMargin, 20, kMinimumMargin, 4);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(titleBar);
  layout->addWidget(scroll, 1);
  // These connections come after newColumn, which sets `calendarAccountLabel_`;
  // refreshCalendarAccount uses that label without a null check.
  connect(&scope_, &AppScope::changed, this, &SettingsScreen::onChanged);
  connect(&scope_, &AppScope::themeChanged, this, &SettingsScreen::onChanged);
  // The account's status changes while a round runs in the background: only its card follows.
  connect(&scope_.services(), &AppServices::calendarSyncChanged, this,
          &SettingsScreen::refreshCalendarAccount);
}

// Hides the section label when there is no calendar sync; the card itself only gets its refresh.
// `stale_` is left alone, so a hidden page that missed a language change still gets its full
// refresh later.
void SettingsScreen::refreshCalendarAccount() {
  calendarAccount_->refresh();
  calendarAccountLabel_->setVisible(scope_.services().calendarSync() != nullptr);
}

// The order of the calls is the order on the page. The capacity check and the calendar file card
// get no label of their own and so read as part of the section above them.
QWidget* SettingsScreen::newColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 32);
  layout->setSpacing(0);
  addSection(layout, N_("Language"), language_);
  addSection(layout, N_("Weekly availability"), availability_);
  layout->addWidget(capacity_);
  addSection(layout, N_("Planner"), planner_);
  addSection(layout, N_("Notifications"), notifications_);
  addSection(layout, N_("Appearance"), appearance_);
  addSection(layout, N_("Data & backup"), backup_);
  layout->addWidget(calendarFile_);
  // This label is kept because it is the one that is hidden and shown on its own.
  calendarAccountLabel_ = addSection(layout, N_("Calendar account"), calendarAccount_);
  addSection(layout, N_("Danger zone"), dangerZone_);
  // Takes up spare height, so that a tall window does not stretch the cards or spread them apart.
  layout->addStretch(1);
  return column;
}

// Only the pointer `english` is stored, and each refresh reads it again, so it must outlive the
// page, as a string literal does.
ui::SectionLabel* SettingsScreen::addSection(QLayout* column, const char* english, QWidget* card) {
  auto* label = new ui::SectionLabel(scope_, scope_.i18n(english));
  sections_.push_back({label, english});
  column->addWidget(label);
  column->addWidget(card);
  return label;
}

void SettingsScreen::onChanged() {
  // A hidden page catches up when it is shown again.
  if (isVisible())
    refresh();
  else
    stale_ = true;
}

void SettingsScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Coming back to a page that missed nothing skips the refresh.
  if (stale_) refresh();
}

void SettingsScreen::refresh() {
  // Cleared before the work, so a mark set while the cards refresh is not wiped out afterwards.
  stale_ = false;
  title_->setText(scope_.i18n("Settings"));
  ui::styleText(*title_, scope_.theme().text.headlineMedium, scope_.theme(), ui::TextRole::plain);
  // The lookup starts from the English text each time, never from the label's current words, which
  // may be in another language.
  for (const Section& section : sections_) section.label->setLabel(scope_.i18n(section.english));
  language_->refresh();
  availability_->refresh();
  capacity_->refresh();
  planner_->refresh();
  notifications_->refresh();
  appearance_->refresh();
  backup_->refresh();
  calendarFile_->refresh();
  refreshCalendarAccount();
  dangerZone_->refresh();
}

}  // namespace orvane::screens
