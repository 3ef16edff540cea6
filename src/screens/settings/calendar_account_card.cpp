/*
 * Shows a CalDAV account in the stage it has reached: not connected, choosing a calendar, or
 * connected. The card keeps no stage of its own: refresh works out from the status of
 * CalendarSyncControl which widgets to show, and the buttons hand their input to that control. The
 * handlers do not redraw the card, so its new stage appears with the next refresh. Without a
 * control the card hides itself and the handlers do nothing.
 */
#include "screens/settings/calendar_account_card.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/settings/settings_rows.h"
#include "sync/calendar_sync_control.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/label_style.h"

namespace orvane::screens {
namespace {

// Placeholder and accessible name are left to refresh, because they are translated.
QLineEdit* newField(const char* name, QLineEdit::EchoMode echo = QLineEdit::Normal) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(name));
  field->setEchoMode(echo);
  return field;
}

QPushButton* newButton(const char* name) {
  auto* button = new QPushButton;
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

CalendarAccountCard::CalendarAccountCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      heading_(new TitledText),
      server_(newField("calendarServer")),
      user_(newField("calendarUser")),
      password_(newField("calendarPassword", QLineEdit::Password)),
      connect_(newButton("calendarConnect")),
      choice_(new QComboBox),
      choose_(newButton("calendarChoose")),
      status_(newMutedText()),
      fault_(new QLabel),
      syncNow_(newButton("calendarSyncNow")),
      disconnect_(newButton("calendarDisconnect")) {
  setObjectName(QStringLiteral("card"));
  server_->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
  user_->setInputMethodHints(Qt::ImhNoAutoUppercase);
  fault_->setWordWrap(true);
  status_->setObjectName(QStringLiteral("calendarStatus"));
  fault_->setObjectName(QStringLiteral("calendarFault"));
  choice_->setObjectName(QStringLiteral("calendarChoice"));
  connect(connect_, &QPushButton::clicked, this, &CalendarAccountCard::connectAccount);
  connect(choose_, &QPushButton::clicked, this, &CalendarAccountCard::chooseCalendar);
  // Return in the password field does the same as the Connect button, so both ways in share the
  // checks at the top of connectAccount.
  connect(password_, &QLineEdit::returnPressed, this, &CalendarAccountCard::connectAccount);
  connect(syncNow_, &QPushButton::clicked, this, [this] {
    // The control is looked up at each click instead of being kept, since the services may have
    // none.
    if (CalendarSyncControl* control = scope_.services().calendarSync()) control->syncNow();
  });
  connect(disconnect_, &QPushButton::clicked, this, [this] {
    if (CalendarSyncControl* control = scope_.services().calendarSync()) control->disconnectAccount();
  });

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addWidget(connect_);
  buttons->addWidget(choose_);
  buttons->addWidget(syncNow_);
  buttons->addWidget(disconnect_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(8);
  layout->addWidget(heading_);
  for (QWidget* field :
       {static_cast<QWidget*>(server_), static_cast<QWidget*>(user_), static_cast<QWidget*>(password_)})
    layout->addWidget(field);
  layout->addWidget(choice_);
  layout->addWidget(status_);
  layout->addWidget(fault_);
  layout->addLayout(buttons);
}

// One button serves two cases. If there is an account already, only its password is passed on;
// otherwise the address and user name go with it. A busy control is left alone, even if the button
// has not been disabled by a refresh yet. Address and user name are trimmed, but the password is
// not, as spaces can be part of it.
void CalendarAccountCard::connectAccount() {
  CalendarSyncControl* control = scope_.services().calendarSync();
  if (!control || control->status().busy) return;
  const std::string password = password_->text().toStdString();
  if (control->status().account)
    control->givePassword(password);
  else
    control->connectAccount(server_->text().trimmed().toStdString(), user_->text().trimmed().toStdString(),
                            password);
  // Kept in the control only, never in a widget longer than it takes to hand it over.
  password_->clear();
}

void CalendarAccountCard::chooseCalendar() {
  CalendarSyncControl* control = scope_.services().calendarSync();
  if (!control || !control->status().offeredCalendars) return;
  // Each calendar found carries its index in the offer, so the third one gives 2. The "Create"
  // entry was added without data, so its QVariant is invalid and becomes nullopt.
  const QVariant offered = choice_->currentData();
  control->chooseCalendar(offered.isValid() ? std::optional(offered.value<std::size_t>()) : std::nullopt);
}

// The calendars found, and making "Orvane Study" unless there is one already, which is then the first
// choice.
void CalendarAccountCard::refreshChoice(const std::vector<std::string>& offered) {
  // Filled once per offer, so that a refresh meanwhile keeps what the student picked.
  if (offered == shownOffer_ && choice_->count() > 0) return;
  // Remembered for the comparison above. The count() check there covers an offer with no
  // calendars: it equals the initially empty shownOffer_, yet the box still needs its "Create"
  // entry.
  shownOffer_ = offered;
  choice_->clear();
  // -1 means that no calendar with the default name was found. Two other calendars leave it at -1,
  // so "Create" is added as entry 2 and selected. If the second one has the default name,
  // preferred is 1 and no "Create" entry appears. With duplicates the first one wins.
  int preferred = -1;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    choice_->addItem(QString::fromStdString(offered[i]), QVariant::fromValue(i));
    if (offered[i] == kDefaultCalendarName && preferred < 0) preferred = static_cast<int>(i);
  }
  if (preferred < 0) {
    choice_->addItem(scope_.i18n("Create \"Orvane Study\""));
    preferred = choice_->count() - 1;
  }
  choice_->setCurrentIndex(preferred);
}

// The last round's report, kept with the account: what went, what came, and what was put back.
QString CalendarAccountCard::reportText(const RoundReport& report) const {
  const Catalogue& texts = scope_.texts();
  QStringList lines{QString::fromStdString(roundSummary(report, texts))};
  if (const std::string received = receivedSummary(report.received, texts); !received.empty())
    lines.append(QString::fromStdString(received));
  // Notes get a line each, and an empty received summary gets none, so the report has no blank
  // line for it.
  for (const std::string& note : receivedNotes(report.received, texts))
    lines.append(QString::fromStdString(note));
  return lines.join(QLatin1Char('\n'));
}

QString CalendarAccountCard::statusText() const {
  // There is no null check here: refresh calls this only after it has found a control, and any
  // other caller has to do the same.
  const CalendarSyncStatus& status = scope_.services().calendarSync()->status();
  if (status.busy) return status.account ? scope_.i18n("Syncing…") : scope_.i18n("Connecting…");
  // An empty text makes refresh hide the status label.
  if (!status.account) return {};
  const SyncAccount& account = *status.account;
  // The arg overload with three strings fills all the markers in one pass, so a calendar name that
  // itself contains "%2" is left as it is. Chained calls would replace it.
  QString text = scope_.i18n("\"%1\" on %2 as %3")
                     .arg(QString::fromStdString(account.calendarName),
                          QString::fromStdString(account.serverUrl), QString::fromStdString(account.user));
  if (account.lastSyncedAt) {
    const LocalDateTime at = parseTimestamp(*account.lastSyncedAt);
    // minuteOfDay is split into hour and minute: 875 gives 14 and 35.
    const QString time =
        QString::fromStdString(scope_.formatting().date(at, "MMMd")) + QStringLiteral(", ") +
        scope_.timeOfDay(static_cast<int>(minuteOfDay(at) / 60), static_cast<int>(minuteOfDay(at) % 60));
    text += QLatin1Char('\n') + scope_.i18n("Last synced %1").arg(time);
    if (account.lastReport) text += QLatin1Char('\n') + reportText(*account.lastReport);
  } else {
    text += QLatin1Char('\n') + scope_.i18n("Not synced yet");
  }
  if (status.waiting > 0)
    text += QLatin1Char('\n') + (status.waiting == 1 ? scope_.i18n("1 change waiting")
                                                     : scope_.i18n("%1 changes waiting").arg(status.waiting));
  if (status.noKeyring)
    text += QLatin1Char('\n') + scope_.i18n(
                                    "No keyring keeps the password on this computer, so it is asked once "
                                    "per start.");
  return text;
}

void CalendarAccountCard::refresh() {
  CalendarSyncControl* control = scope_.services().calendarSync();
  setVisible(control != nullptr);
  if (!control) return;
  // All the visibility rules below come from this one status, so the fields and buttons cannot
  // show different stages.
  const CalendarSyncStatus& status = control->status();
  const bool connected = status.account.has_value();
  const bool choosing = status.offeredCalendars.has_value();
  // The password is wanted for a first connection and again when the control lacks it for an
  // existing account. In that second case address and user name stay hidden, because the account
  // has them. While a calendar is being chosen, none of the three fields is shown.
  const bool asksPassword = (!connected || status.passwordNeeded) && !choosing;
  heading_->setTexts(
      scope_.i18n("CalDAV calendar"),
      scope_.i18n("Your plan, classes, exams and tasks on a CalDAV calendar (Nextcloud, Radicale, "
                  "iCloud, Fastmail…), for your phone"));
  heading_->applyTheme(scope_);
  const struct {
    QLineEdit* field;
    QString label;
    bool shown;
  } fields[] = {
      {server_, scope_.i18n("Server address"), !connected && !choosing},
      {user_, scope_.i18n("User name"), !connected && !choosing},
      {password_, scope_.i18n("Password"), asksPassword},
  };
  for (const auto& [field, label, shown] : fields) {
    field->setPlaceholderText(label);
    field->setAccessibleName(label);
    field->setVisible(shown);
    field->setEnabled(!status.busy);
  }
  // offeredCalendars may only be dereferenced when it holds a value, which is what choosing says.
  if (choosing) refreshChoice(*status.offeredCalendars);
  const QString chooseLabel = scope_.i18n("Calendar");
  choice_->setAccessibleName(chooseLabel);
  choice_->setVisible(choosing);
  choose_->setText(scope_.i18n("Use this calendar"));
  choose_->setVisible(choosing);
  choose_->setEnabled(!status.busy);
  connect_->setText(scope_.i18n("Connect"));
  connect_->setVisible(asksPassword);
  connect_->setEnabled(!status.busy);
  syncNow_->setText(scope_.i18n("Sync now"));
  // While the password is missing, Connect stands in for "Sync now". Disconnect stays visible, so
  // an account can be removed without its password.
  syncNow_->setVisible(connected && !status.passwordNeeded);
  syncNow_->setEnabled(!status.busy);
  disconnect_->setText(scope_.i18n("Disconnect"));
  disconnect_->setVisible(connected);
  disconnect_->setEnabled(!status.busy);
  status_->setText(statusText());
  // Has to follow setText, because the visibility is read from the new text.
  status_->setVisible(!status_->text().isEmpty());
  ui::styleText(*status_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
  fault_->setText(status.fault ? QString::fromStdString(syncErrorText(status.fault->problem(),
                                                                      status.fault->detail(), scope_.texts()))
                               : QString());
  fault_->setVisible(status.fault.has_value());
  ui::styleText(*fault_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::error);
}

}  // namespace orvane::screens
