// The calendar account card over a control of the test's own: what it shows in each state, and what
// it asks the control to do.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "settings_fixture.h"
#include "state/memory_preference_store.h"
#include "sync/calendar_sync_control.h"
#include "ui/app_services.h"

namespace orvane {
namespace {

using testing::SettingsFixture;

// Takes the place of a working sync control behind the account card. A request is written down as
// one line of text in calls, so a test checks arguments and order in a single comparison. Nothing
// is carried out, and status() hands back whatever the test last put in current.
class RecordingSyncControl : public CalendarSyncControl {
 public:
  const CalendarSyncStatus& status() const override { return current; }
  void connectAccount(const std::string& serverUrl, const std::string& user,
                      const std::string& password) override {
    calls.push_back("connect " + serverUrl + " " + user + " " + password);
  }
  void chooseCalendar(std::optional<std::size_t> offered) override {
    // No value is the request to make a new calendar and is recorded as "create"; a value is
    // recorded with its number, as in "choose 1".
    calls.push_back(offered ? "choose " + std::to_string(*offered) : "create");
  }
  void givePassword(const std::string& password) override { calls.push_back("password " + password); }
  void syncNow() override { calls.push_back("sync"); }
  void disconnectAccount() override { calls.push_back("disconnect"); }

  // Changing this does not tell the card anything: call the fixture's show() afterwards so the
  // card reads it again.
  CalendarSyncStatus current;
  std::vector<std::string> calls;
};

// The last sync is at 15:40 on the fixture's day, twenty minutes before its clock, and the card
// words it as "Mar 5, 3:40 PM". The list is positional, so it must follow the member order of
// SyncAccount.
SyncAccount studentAccount() {
  return SyncAccount{"https://dav.example.org/",
                     "student",
                     "https://dav.example.org/student/study/",
                     "Orvane Study",
                     "2026-03-05T15:40:00.000",
                     false,
                     std::nullopt};
}

struct AccountFixture : SettingsFixture {
  AccountFixture() {
    scope->services().setCalendarSync(&control);
    show();
  }
  // control is a member of this struct and is destroyed before the base's scope, so the services
  // must let go of the pointer here, while the control still exists.
  ~AccountFixture() { scope->services().setCalendarSync(nullptr); }
  // Sends the signal a control's owner would send after a change, then runs the event loop so that
  // visibility and layout have settled before a test looks at them.
  void show() {
    Q_EMIT scope->services().calendarSyncChanged();
    QApplication::processEvents();
  }
  bool shown(const char* name) { return find<QWidget>(name)->isVisible(); }
  void type(const char* name, const QString& text) { QTest::keyClicks(find<QLineEdit>(name), text); }
  QString statusText() { return find<QLabel>("calendarStatus")->text(); }

  RecordingSyncControl control;
};

// Uses the plain fixture, which sets no control. The button is still found, so the card's widgets
// exist and are only hidden.
TEST(SettingsCalendarAccount, WithoutAnythingToRunTheRoundsTheCardIsNotShown) {
  SettingsFixture f;
  EXPECT_FALSE(f.find<QWidget>("calendarConnect")->isVisible());
}

TEST(SettingsCalendarAccount, ConnectingHandsOverWhatWasTypedAndKeepsNoPasswordInTheField) {
  AccountFixture f;
  EXPECT_TRUE(f.shown("calendarServer"));
  EXPECT_FALSE(f.shown("calendarSyncNow"));
  f.type("calendarServer", QStringLiteral(" https://dav.example.org/ "));
  f.type("calendarUser", QStringLiteral("student"));
  f.type("calendarPassword", QStringLiteral("secret"));
  f.click("calendarConnect");
  // The address was typed with a space at both ends and arrives without them.
  EXPECT_EQ(f.control.calls, std::vector<std::string>{"connect https://dav.example.org/ student secret"});
  EXPECT_TRUE(f.find<QLineEdit>("calendarPassword")->text().isEmpty());
}

TEST(SettingsCalendarAccount, TheCalendarsFoundAreOfferedBesideMakingOrvaneStudy) {
  AccountFixture f;
  f.control.current.offeredCalendars = std::vector<std::string>{"Personal", "Work"};
  f.show();
  EXPECT_FALSE(f.shown("calendarServer"));
  auto* choice = f.find<QComboBox>("calendarChoice");
  ASSERT_EQ(choice->count(), 3);
  EXPECT_EQ(choice->currentText(), QStringLiteral("Create \"Orvane Study\""));
  // Nothing has been picked yet, so this click sends the first entry, which asks for a new
  // calendar.
  f.click("calendarChoose");
  choice->setCurrentIndex(1);
  f.show();  // a refresh meanwhile keeps the pick
  f.click("calendarChoose");
  EXPECT_EQ(f.control.calls, (std::vector<std::string>{"create", "choose 1"}));

  // One made before is offered first, and not made twice.
  f.control.current.offeredCalendars = std::vector<std::string>{"Personal", "Orvane Study"};
  f.show();
  // The same drop-down is refilled: the name found on the server replaces the "Create" entry, so
  // two calendars give two entries and not three.
  ASSERT_EQ(choice->count(), 2);
  EXPECT_EQ(choice->currentText(), QStringLiteral("Orvane Study"));
}

TEST(SettingsCalendarAccount, AConnectedAccountShowsItsStatusAndSyncsOrDisconnects) {
  AccountFixture f;
  f.control.current.account = studentAccount();
  f.control.current.waiting = 3;
  // The account stays usable with a fault: the status lines remain, the fault has a label of its
  // own, and both buttons clicked below still reach the control.
  f.control.current.fault = SyncError(SyncProblem::unreachable, "Connection refused");
  f.show();
  EXPECT_FALSE(f.shown("calendarServer"));
  EXPECT_FALSE(f.shown("calendarPassword"));
  EXPECT_TRUE(
      f.statusText().contains(QStringLiteral("\"Orvane Study\" on https://dav.example.org/ as student")));
  EXPECT_TRUE(f.statusText().contains(QStringLiteral("Last synced Mar 5, ")));
  EXPECT_TRUE(f.statusText().contains(QStringLiteral("3 changes waiting")));
  EXPECT_TRUE(f.find<QLabel>("calendarFault")
                  ->text()
                  .startsWith(QStringLiteral("The calendar server could not be reached")));
  f.click("calendarSyncNow");
  f.click("calendarDisconnect");
  EXPECT_EQ(f.control.calls, (std::vector<std::string>{"sync", "disconnect"}));
}

// The account goes through the preference store and back before the card sees it, so the text
// depends on what was saved. The three counts make "received 3", while the note adds a sentence of
// its own and is not counted.
TEST(SettingsCalendarAccount, TheLastReportIsKeptWithTheAccountAndShownAfterARestart) {
  RoundReport report;
  report.sent = 2;
  report.received.count(ReceivedKind::sessionMoved);
  report.received.count(ReceivedKind::sessionResized);
  report.received.count(ReceivedKind::taskDone);
  report.received.notes.push_back({ReceivedNoteReason::pastMidnight, "Algebra · Matrices", {}});
  SyncAccount account = studentAccount();
  account.lastReport = report;
  MemoryPreferenceStore preferences;
  saveSyncAccount(preferences, account);

  AccountFixture f;
  f.control.current.account = loadSyncAccount(preferences);
  f.show();
  EXPECT_TRUE(f.statusText().contains(QStringLiteral(
      "Last synced Mar 5, 3:40 PM\nSent 2 changes, received 3.\nReceived 3 changes: 1 session "
      "moved, 1 session resized, 1 task done.\n\"Algebra · Matrices\" was not changed: it would "
      "end after midnight. The planner's time was put back.")))
      << f.statusText().toStdString();
}

// With passwordNeeded set, an account that is already known shows the password field without the
// server field. Return submits it through givePassword, so the address and user are not sent
// again.
TEST(SettingsCalendarAccount, ARefusedPasswordIsAskedForAgain) {
  AccountFixture f;
  f.control.current.account = studentAccount();
  f.control.current.passwordNeeded = true;
  f.control.current.fault = SyncError(SyncProblem::wrongPassword);
  f.show();
  EXPECT_FALSE(f.shown("calendarServer"));
  EXPECT_FALSE(f.shown("calendarSyncNow"));
  f.type("calendarPassword", QStringLiteral("new secret"));
  QTest::keyClick(f.find<QLineEdit>("calendarPassword"), Qt::Key_Return);
  EXPECT_EQ(f.control.calls, std::vector<std::string>{"password new secret"});
}

TEST(SettingsCalendarAccount, WhileARoundRunsNothingCanBeStartedTwice) {
  AccountFixture f;
  f.control.current.account = studentAccount();
  f.control.current.busy = true;
  f.show();
  // Compared whole, since the account and last sync lines give way to this one word while busy is
  // set.
  EXPECT_EQ(f.statusText(), QStringLiteral("Syncing…"));
  EXPECT_FALSE(f.find<QWidget>("calendarSyncNow")->isEnabled());
  EXPECT_FALSE(f.find<QWidget>("calendarDisconnect")->isEnabled());
}

}  // namespace
}  // namespace orvane
