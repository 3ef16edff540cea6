/*
 * Works the settings page inside the main window and checks both what lands in the state and what
 * the widgets then show or tell a screen reader. Input goes from a control to the state, and the
 * page refreshes itself from there, so tests also change the state directly to see the page
 * follow. Answers for a dialog are queued before the click that opens it. Each test builds its own
 * fixture, with the clock at 16:00 on 5 March 2026.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "reminders/background_reminders.h"
#include "screens/settings/availability_card.h"
#include "screens/settings/availability_row.h"
#include "screens/settings/capacity_check.h"
#include "settings_fixture.h"
#include "support/records.h"
#include "ui/app_services.h"
#include "ui/section_label.h"
#include "ui/switch_toggle.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::SettingsFixture;

// Picks an entry the way a user does. QComboBox emits activated only for a user's choice, not for
// setCurrentIndex, so it is emitted by hand. That also covers picking the entry already showing,
// where the index does not change.
void choose(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  Q_EMIT combo->activated(index);
}

// Asks for the text through Qt's accessibility interface, which is where a screen reader gets it,
// so a custom widget is checked by what it exposes and not by its own getters.
QString accessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// The dates lie on both sides of the fixture's day, so the course is running and its weekly hours
// count as demand now.
Course courseUntilSummer(const char* name, double weeklyHours) {
  Course course = testing::makeCourse(name);
  course.startDate = local_days{2026y / 2 / 2};
  course.endDate = local_days{2026y / 6 / 30};
  course.weeklyStudyHours = weeklyHours;
  return course;
}

// 20 minutes is not among the session lengths, so the list falls back to its first entry, while 15
// is a listed break and is shown as it is. The stored 20 must survive being displayed.
TEST(SettingsScreen, DropDownShowsTheFirstOptionForAValueOutsideTheListUntilTheUserChooses) {
  SettingsFixture f;
  f.state().setSettings(f.state().settings().withSessionMinutes(20).withBreakMinutes(15));
  auto* length = f.find<QComboBox>("sessionLength");
  EXPECT_EQ(length->currentText(), QStringLiteral("6 min"));
  EXPECT_EQ(length->accessibleName(), QStringLiteral("Session length"));
  EXPECT_EQ(f.find<QComboBox>("breakLength")->currentText(), QStringLiteral("15 min"));
  EXPECT_EQ(f.state().settings().sessionMinutes, 20) << "showing a value does not store it";

  // Entry 0 is already showing, yet choosing it has to store 6 in place of the 20 that the list
  // could not show.
  choose(length, 0);
  EXPECT_EQ(f.state().settings().sessionMinutes, 6);
  choose(length, 8);
  EXPECT_EQ(f.state().settings().sessionMinutes, 90);
  EXPECT_EQ(f.state().settings().breakMinutes, 15);
}

// The names end in the weekday number, 1 for Monday to 7 for Sunday. A slider step is half an
// hour, and the spoken value, the weekly total and the stored minutes must agree after each move.
TEST(SettingsScreen, AvailabilitySlidersMoveWithTheKeysAndReadAsWeekdayAndHours) {
  SettingsFixture f;
  auto* monday = f.find<screens::AvailabilitySlider>("availability1");
  auto* sunday = f.find<screens::AvailabilitySlider>("availability7");
  EXPECT_EQ(accessibleText(monday, QAccessible::Name), QStringLiteral("Monday"));
  EXPECT_EQ(accessibleText(monday, QAccessible::Value), QStringLiteral("2 h"));
  EXPECT_EQ(accessibleText(sunday, QAccessible::Value), QStringLiteral("Off"));
  EXPECT_EQ(f.find<QLabel>("weeklyTotal")->text(), QStringLiteral("Total: 10 h/week"));
  // A later polish must not undo the page's fonts, whether a label has colours of its own or not.
  EXPECT_EQ(f.find<QLabel>("weeklyTotal")->font().weight(), QFont::Bold);
  for (const QLabel* label : f.window->findChildren<QLabel*>())
    if (QStringList{QStringLiteral("Daily start time"), QStringLiteral("Session length"),
                    QStringLiteral("Theme")}
            .contains(label->text())) {
      EXPECT_EQ(label->font().pixelSize(), 16) << label->text().toStdString();
      EXPECT_EQ(label->font().weight(), QFont::DemiBold) << label->text().toStdString();
    }

  monday->setFocus();
  // One step up: 120 minutes become 150, and the total goes from 10 to 10.5 hours.
  QTest::keyClick(monday, Qt::Key_Right);
  EXPECT_EQ(f.state().availability().minutesFor(1), 150);
  EXPECT_EQ(accessibleText(monday, QAccessible::Value), QStringLiteral("2.5 h"));
  EXPECT_EQ(f.find<QLabel>("weeklyTotal")->text(), QStringLiteral("Total: 10.5 h/week"));
  QTest::keyClick(monday, Qt::Key_Home);
  EXPECT_EQ(f.state().availability().minutesFor(1), 0);
  EXPECT_EQ(accessibleText(monday, QAccessible::Value), QStringLiteral("Off"));
  EXPECT_EQ(f.state().availability().minutesFor(2), 120) << "the other days stay";

  f.state().setLanguage("es");
  // Slider values count half hours, so 3 is 90 minutes. Monday was at zero, which left 8 hours for
  // the week, and 8 plus 1.5 gives the 9.5 below, written with a comma in Spanish.
  monday->setValue(3);
  EXPECT_EQ(accessibleText(monday, QAccessible::Name), QStringLiteral("lunes"));
  EXPECT_EQ(accessibleText(monday, QAccessible::Value), QStringLiteral("1,5 h"));
  EXPECT_EQ(accessibleText(sunday, QAccessible::Name), QStringLiteral("domingo"));
  EXPECT_EQ(f.find<QLabel>("weeklyTotal")->text(), QStringLiteral("Total: 9,5 h/semana"));
}

// The bar's fill is demand over available time: 8 of 10 hours is 0.8. With no hours available at
// all it stands at 1.0 and the check counts as over.
TEST(SettingsScreen, CapacityCheckFollowsDemandAndAvailability) {
  SettingsFixture f;
  auto* capacity = f.window->findChild<screens::CapacityCheckView*>();
  EXPECT_FALSE(f.find<QWidget>("capacityCheck")->isVisible()) << "no course, no demand";

  f.state().addCourse(courseUntilSummer("Algebra", 8));
  ASSERT_TRUE(f.find<QWidget>("capacityCheck")->isVisible());
  EXPECT_FALSE(capacity->isOver());
  EXPECT_DOUBLE_EQ(capacity->fill(), 0.8);
  EXPECT_EQ(
      capacity->text(),
      QStringLiteral("Your courses want 8 h of study a week and you have 10 h available. There's room to "
                     "spread every session."));

  f.state().setAvailability(Availability({}));
  EXPECT_TRUE(capacity->isOver());
  EXPECT_DOUBLE_EQ(capacity->fill(), 1.0);
  EXPECT_TRUE(
      capacity->text().startsWith(QStringLiteral("Your courses want 8 h of study a week but you have 0 h")));
}

TEST(SettingsScreen, DailyStartTimeThroughThePickerAndCancel) {
  SettingsFixture f;
  auto* start = f.find<QPushButton>("dailyStartTime");
  EXPECT_EQ(start->text(), QStringLiteral("6:00 PM"));
  EXPECT_EQ(start->accessibleName(), QStringLiteral("Daily start time"));

  // The time picker answers in minutes after midnight: 7 times 60 plus 30 is 450, shown as 7:30
  // AM.
  ui::queueDialogAnswer(QVariant(7 * 60 + 30));
  f.click("dailyStartTime");
  EXPECT_EQ(f.state().settings().studyStartMinute, 450);
  EXPECT_EQ(start->text(), QStringLiteral("7:30 AM"));

  ui::queueDialogAnswer(std::nullopt);
  f.click("dailyStartTime");
  // The empty queue shows that the picker did open and took the cancel. Without this, the
  // unchanged 450 would also fit a click that did nothing.
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);
  EXPECT_EQ(f.state().settings().studyStartMinute, 450);
}

// The recorder keeps each synchronisation, and the last one is the full set of reminders wanted
// now, so an empty list means all are withdrawn. A course and a plan are needed first, or there
// would be no sessions to remind of.
TEST(SettingsScreen, RemindersSwitchResynchronisesAndShowsTheLeadOnlyWhileOn) {
  SettingsFixture f;
  f.state().addCourse(courseUntilSummer("Algebra", 8));
  f.state().generatePlan();
  ASSERT_FALSE(f.reminders.syncs.back().sessions.empty());
  auto* reminders = f.find<ui::SwitchToggle>("sessionReminders");
  EXPECT_EQ(reminders->accessibleName(), QStringLiteral("Session reminders"));
  EXPECT_TRUE(reminders->isChecked());
  EXPECT_TRUE(f.find<QComboBox>("reminderLead")->isVisible());

  f.click("sessionReminders");
  EXPECT_FALSE(f.state().notificationsEnabled());
  EXPECT_TRUE(f.reminders.syncs.back().sessions.empty()) << "every reminder withdrawn";
  EXPECT_FALSE(f.find<QComboBox>("reminderLead")->isVisible());

  // Turned on again from the keyboard, so both ways of working the switch are covered.
  QTest::keyClick(reminders, Qt::Key_Space);
  EXPECT_TRUE(f.state().notificationsEnabled());
  EXPECT_FALSE(f.reminders.syncs.back().sessions.empty()) << "scheduled again from the current data";
  auto* lead = f.find<QComboBox>("reminderLead");
  ASSERT_TRUE(lead->isVisible());
  EXPECT_EQ(lead->accessibleName(), QStringLiteral("Remind me before"));
  choose(lead, 4);
  EXPECT_EQ(f.state().settings().reminderMinutesBefore, 60);
}

TEST(SettingsScreen, RemindWhileClosedRowTurnsTheReminderAgentOnAndOff) {
  struct FakeBackgroundReminders : BackgroundReminders {
    bool enabled() const override { return on; }
    // Stores the new value and records it in one expression, so enabled() already answers with it
    // when the page reads it back.
    void setEnabled(bool value) override { calls.push_back(on = value); }
    bool on = true;
    std::vector<bool> calls;
  };
  SettingsFixture f;
  EXPECT_FALSE(f.find<QWidget>("remindWhileClosed")->isVisible()) << "no agent where none can run";
  FakeBackgroundReminders background;
  f.scope->services().setBackgroundReminders(&background);
  // The service was set after the window was built. The language change refreshes the page with it
  // in place, and lets the Spanish name be checked as well.
  f.state().setLanguage("es");
  auto* row = f.find<ui::SwitchToggle>("remindWhileClosed");
  ASSERT_TRUE(row->isVisible());
  EXPECT_EQ(row->accessibleName(), QStringLiteral("Recordarme aunque Orvane Study esté cerrado"));
  EXPECT_TRUE(row->isChecked());

  // A click turns the agent off and Space turns it on again, which gives the recorded false, then
  // true.
  f.click("remindWhileClosed");
  QTest::keyClick(row, Qt::Key_Space);

  EXPECT_EQ(background.calls, (std::vector<bool>{false, true}));
  EXPECT_TRUE(row->isChecked());
  f.click("sessionReminders");
  EXPECT_FALSE(row->isVisible()) << "only while reminders are on";
}

// Notifications count as available unless the services are told otherwise, so the row starts
// hidden. The language change after the flag refreshes the page.
TEST(SettingsScreen, UnavailableNotificationsRowOnlyWithoutANotificationService) {
  SettingsFixture f;
  EXPECT_FALSE(f.find<QWidget>("notificationsUnavailable")->isVisible());
  f.scope->services().setNotificationsAvailable(false);
  f.state().setLanguage("es");
  EXPECT_TRUE(f.find<QWidget>("notificationsUnavailable")->isVisible());
}

// Light or dark and the palette are separate settings. The mode buttons exclude each other, and a
// palette choice must reach the theme of the whole scope, not just the stored value.
TEST(SettingsScreen, AppearanceChoicesChangeTheTheme) {
  SettingsFixture f;
  f.click("themeMode-light");
  EXPECT_EQ(f.state().themeMode(), ThemeMode::light);
  EXPECT_TRUE(f.find<QPushButton>("themeMode-light")->isChecked());
  EXPECT_FALSE(f.find<QPushButton>("themeMode-dark")->isChecked());

  auto* contrast = f.find<QRadioButton>("palette-highContrast");
  EXPECT_EQ(contrast->accessibleName(), QStringLiteral("High contrast"));
  contrast->click();
  EXPECT_EQ(f.state().themeFlavor(), AppThemeFlavor::highContrast);
  EXPECT_EQ(f.scope->theme().flavor, AppThemeFlavor::highContrast) << "the whole window changed palette";
}

// Widgets found before the switch are read again after it: the page rewrites its texts in place,
// so the pointers stay good. Drop-downs, buttons, section labels and sliders are sampled because
// they get their texts in different ways.
TEST(SettingsScreen, LanguageSwitchChangesTheSettingsPageItself) {
  SettingsFixture f;
  auto* language = f.find<QComboBox>("languageChoice");
  EXPECT_EQ(language->accessibleName(), QStringLiteral("Language"));
  EXPECT_EQ(language->currentText(), QStringLiteral("English"));
  choose(language, 1);
  EXPECT_EQ(f.state().languageCode(), "es");
  EXPECT_EQ(f.find<QLabel>("settingsTitle")->text(), QStringLiteral("Ajustes"));
  EXPECT_EQ(language->accessibleName(), QStringLiteral("Idioma"));
  QStringList sections;
  for (const auto* label : f.window->findChildren<ui::SectionLabel*>()) sections << label->text();
  EXPECT_TRUE(sections.contains(QStringLiteral("DATOS Y COPIAS DE SEGURIDAD")))
      << sections.join(u',').toStdString();
  EXPECT_EQ(f.find<QComboBox>("sessionLength")->accessibleName(), QStringLiteral("Duración de la sesión"));
  EXPECT_EQ(f.find<QPushButton>("themeMode-light")->text(), QStringLiteral("Claro"));
  EXPECT_EQ(accessibleText(f.find<QWidget>("availability3"), QAccessible::Name), QStringLiteral("miércoles"));
}

// The state already holds 20 while the hidden page still shows 10; selecting the page is what
// brings it up to date.
TEST(SettingsScreen, AHiddenPageCatchesUpWhenShown) {
  SettingsFixture f;
  f.window->shell()->select(ui::Destination::dashboard);
  f.state().setSettings(f.state().settings().withBreakMinutes(20));
  EXPECT_EQ(f.find<QComboBox>("breakLength")->currentText(), QStringLiteral("10 min"))
      << "no work while hidden";
  f.window->shell()->select(ui::Destination::settings);
  EXPECT_EQ(f.find<QComboBox>("breakLength")->currentText(), QStringLiteral("20 min"));
}

TEST(SettingsScreen, ColumnIsAtMost640WideAndFitsANarrowWindow) {
  SettingsFixture f(1280, 860);
  auto* scroll = f.find<QScrollArea>("settingsScroll");
  // The column has no name of its own here, so it is reached as the parent of a card.
  const QWidget* column = scroll->findChild<QWidget*>(QStringLiteral("card"))->parentWidget();
  EXPECT_EQ(column->width(), 640);
  // Centred: what is left of the viewport beside the 640 is split evenly.
  EXPECT_EQ(column->x(), (scroll->viewport()->width() - 640) / 2);

  // Long Spanish rows must wrap, not push the page sideways.
  f.state().setLanguage("es");
  f.window->resize(420, 860);
  // The new size reaches the layout through the event loop, so the measurements below have to wait
  // for it.
  QApplication::processEvents();
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_EQ(column->x(), 16);
  // A margin of 16 on each side makes the 32.
  EXPECT_EQ(column->width(), scroll->viewport()->width() - 32);
}

}  // namespace
}  // namespace orvane
