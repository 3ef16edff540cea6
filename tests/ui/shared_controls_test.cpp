/*
 * Drives controls that several screens share and checks what a user would see, hear or get back
 * from them. Except for the Return key test, each test builds a fresh window over its own state,
 * sets something off through the services, the state or simulated input, and reads the outcome
 * from the widgets. Messages go in through the scope's services and come out at the window's
 * message bar, where one stays in front until it is closed. Tests that read several messages
 * therefore close each before expecting the next. Layout checks let pending events run first, so
 * that geometry is read after the change has taken effect.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/records.h"
#include "ui/announcement.h"
#include "ui/app_services.h"
#include "ui/clock_dial.h"
#include "ui/clock_time_picker.h"
#include "ui/date_picker.h"
#include "ui/goal_ring.h"
#include "ui/message_bar.h"
#include "ui/page_stack.h"
#include "ui/plan_action.h"
#include "ui/switch_toggle.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::WindowFixture;

ui::MessageBar* messageBar(WindowFixture& f) {
  return f.window->messageBar();
}

// The second message waits behind the first, and each click on Close brings up the next until the
// text is empty. The same button pointer is used throughout, so the language change has to relabel
// the existing button, even with no message on show.
TEST(MessageBar, ShowsOneMessageAtATimeUntilClosed) {
  WindowFixture f;
  f.scope->services().showMessage(QStringLiteral("first"));
  f.scope->services().showMessage(QStringLiteral("second"));
  EXPECT_EQ(messageBar(f)->currentMessage(), QStringLiteral("first"));
  auto* close = messageBar(f)->findChild<QPushButton*>(QStringLiteral("messageBarClose"));
  EXPECT_EQ(close->text(), QStringLiteral("Close"));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_EQ(messageBar(f)->currentMessage(), QStringLiteral("second"));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_TRUE(messageBar(f)->currentMessage().isEmpty());
  f.state().setLanguage("es");
  EXPECT_EQ(close->text(), QStringLiteral("Cerrar"));
}

TEST(MessageBar, FloatsAboveTheBottomBarAndTakesMessagesFromDialogs) {
  WindowFixture f(420, 860);
  QDialog dialog(f.window.get());
  f.scope->services().showMessage(QStringLiteral("from a dialog"));
  EXPECT_EQ(messageBar(f)->currentMessage(), QStringLiteral("from a dialog"));
  const QWidget* bottomBar = f.shell().bottomNavBar();
  ASSERT_TRUE(bottomBar->isVisible());
  EXPECT_LE(messageBar(f)->geometry().bottom(), bottomBar->y());
  f.resize(1000, 860);  // wide: no bottom bar, the message goes down to the window's edge
  // The bar's lower edge has to lie within 40 pixels of the shell's: in a shell 860 high, below
  // 820.
  EXPECT_GT(messageBar(f)->geometry().bottom(), f.shell().height() - 40);
}

// The area the page in front lays itself out in, in the window's coordinates.
QRect pageArea(WindowFixture& f) {
  // With the shell in front the area is its pages widget, which leaves out the shell's navigation;
  // with a page pushed on top it is the stack itself. contentsRect() leaves out the margins, so
  // room reserved through margins counts as lost to the page. Mapping to the window makes the
  // result comparable with the message bar's geometry.
  QWidget* top = f.window->pageStack()->top();
  QWidget* area = top == &f.shell() ? static_cast<QWidget*>(f.shell().pages()) : f.window->pageStack();
  const QRect contents = area->contentsRect();
  return QRect(area->mapTo(f.window.get(), contents.topLeft()), contents.size());
}

// Runs four cases: wide and narrow, each with the shell or a pushed page in front. The bottom edge
// is measured before the message, must rise above the bar while it shows, and must return to
// exactly the first value afterwards, so reserved space that is not given back fails here.
TEST(MessageBar, ThePageInFrontEndsAboveItInEveryLayout) {
  for (const auto& [width, height] : {std::pair(1280, 800), std::pair(420, 860)}) {
    for (const bool pageOnTop : {false, true}) {
      WindowFixture f(width, height);
      if (pageOnTop) f.window->pageStack()->push(new QWidget);
      QApplication::processEvents();
      const int fullBottom = pageArea(f).bottom();
      f.scope->services().showMessage(
          QStringLiteral("Course added. Add its classes, exams and topics next."));
      QApplication::processEvents();
      EXPECT_LT(pageArea(f).bottom(), messageBar(f)->geometry().top()) << width << " " << pageOnTop;
      messageBar(f)->closeCurrent();
      QApplication::processEvents();
      EXPECT_EQ(pageArea(f).bottom(), fullBottom) << width << " " << pageOnTop;
    }
  }
}

TEST(MessageBar, IsANotificationThatScreenReadersHearAndReachByKeyboard) {
  WindowFixture f;
  f.shell().page(ui::Destination::dashboard)->setFocus();
  // Read back from the application rather than assumed to be the page, since a focus proxy can
  // pass the focus on to another widget.
  QWidget* focusBefore = QApplication::focusWidget();
  f.scope->services().showMessage(QStringLiteral("Course added."));
  EXPECT_EQ(ui::lastAnnouncement(), QStringLiteral("Course added."));
  // A notification among the window's accessible children, whatever page shows.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(messageBar(f));
  EXPECT_EQ(bar->role(), QAccessible::Notification);
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Course added."));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.window.get());
  // indexOfChild() answers -1 for an interface that is not a child, so zero or more means the bar
  // is found directly under the window.
  EXPECT_GE(window->indexOfChild(bar), 0);

  // F6 takes the focus from the page to the bar's Close button. Escape there has two effects, both
  // checked: the message closes and the focus returns to the widget that had it before.
  QTest::keyClick(f.window.get(), Qt::Key_F6);
  auto* close = messageBar(f)->findChild<QPushButton*>(QStringLiteral("messageBarClose"));
  EXPECT_TRUE(close->hasFocus());
  QTest::keyClick(close, Qt::Key_Escape);
  EXPECT_TRUE(messageBar(f)->currentMessage().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), focusBefore);
}

// Return and Enter use the button in focus outside dialogs as well; in a dialog a push button still
// clicks once, and a tool button acts itself instead of accepting the dialog.
TEST(ReturnKey, UsesTheButtonInFocus) {
  // The clicks field is the number expected from one key press; Ctrl+Return is the case that must
  // give none.
  struct Case {
    const char* name;
    bool inDialog;
    bool toolButton;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
  };
  const Case cases[] = {
      {"push button, Return", false, false, Qt::Key_Return, Qt::NoModifier, 1},
      {"tool button, keypad Enter", false, true, Qt::Key_Enter, Qt::KeypadModifier, 1},
      {"push button, Ctrl+Return", false, false, Qt::Key_Return, Qt::ControlModifier, 0},
      {"push button in a dialog, Return", true, false, Qt::Key_Return, Qt::NoModifier, 1},
      {"tool button in a dialog, Return", true, true, Qt::Key_Return, Qt::NoModifier, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both hosts exist in every round, though just one is shown, so that OK and the spy have a
    // dialog to work on in the cases outside dialogs too.
    QDialog dialog;
    QWidget window;
    QWidget& host = c.inDialog ? dialog : window;
    auto* layout = new QVBoxLayout(&host);
    QAbstractButton* button =
        c.toolButton ? static_cast<QAbstractButton*>(new QToolButton) : new QPushButton(QStringLiteral("Go"));
    button->setText(QStringLiteral("Go"));
    layout->addWidget(button);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(ok);
    // As the default button, OK is what Return would press in a dialog if the focused button left
    // the key alone. The count of accepted signals, expected to be zero, shows that this did not
    // happen.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(accepted.count(), 0);
  }
}

TEST(PlanAction, ReportsEachOutcome) {
  WindowFixture f;
  // Closes the message after reading it, so that the next run reads its own outcome and not the
  // one before.
  const auto run = [&] {
    ui::generatePlanWithFeedback(*f.scope, &f.shell());
    const QString message = messageBar(f)->currentMessage();
    messageBar(f)->closeCurrent();
    return message;
  };
  EXPECT_EQ(run(), QStringLiteral("Add a course first (Courses tab)."));
  Course course = orvane::testing::makeCourse("Algebra");
  course.startDate = f.state().today();
  course.endDate = f.state().today();
  f.state().addCourse(course);
  f.state().setAvailability(Availability({{1, 0}}));
  EXPECT_EQ(run(), QStringLiteral("Set your available study time in Settings first."));
  EXPECT_TRUE(f.state().sessions()->empty());

  // Wednesday at 16:00, one session of 50 minutes fits between 18:00 and 19:00.
  f.state().setAvailability(Availability({{3, 60}}));
  EXPECT_EQ(run(), QStringLiteral("Planned 1 study session. Check the Calendar tab!"));
  // 120 minutes leave room for two sessions of 50, 100 minutes in all, which also brings out the
  // plural form in Spanish.
  f.state().setAvailability(Availability({{3, 120}}));
  f.state().setLanguage("es");
  EXPECT_EQ(run(), QStringLiteral("Se han planificado 2 sesiones de estudio. ¡Consulta el Calendario!"));
}

TEST(GoalRing, FractionAndPercentage) {
  WindowFixture f;
  ui::GoalRing ring(*f.scope, 150);
  struct Case {
    std::int64_t done, goal;
    double fraction;
    const char* percentage;
  };
  // A goal of zero gives 0 whatever was done, without a division. 90 of 60 is capped at 1, and the
  // text is rounded to whole percent: 1 of 200 is 0.5%, shown as 1%.
  for (const Case& c : {Case{0, 0, 0, "0%"}, Case{30, 0, 0, "0%"}, Case{45, 60, 0.75, "75%"},
                        Case{90, 60, 1, "100%"}, Case{1, 3, 1.0 / 3, "33%"}, Case{1, 200, 0.005, "1%"}}) {
    ring.setProgress(c.done, c.goal);
    EXPECT_DOUBLE_EQ(ring.fraction(), c.fraction) << c.done << "/" << c.goal;
    EXPECT_EQ(ring.percentageText(), QString::fromLatin1(c.percentage));
  }
}

TEST(ClockTimePicker, AnswersTheChosenTimeOrNothing) {
  WindowFixture f;
  {
    ui::ClockTimePicker picker(*f.scope, 18 * 60 + 5);
    EXPECT_EQ(picker.minuteOfDay(), 18 * 60 + 5);
    auto* hour = picker.findChild<QSpinBox*>(QStringLiteral("Hour"));
    auto* minute = picker.findChild<QSpinBox*>(QStringLiteral("Minute"));
    EXPECT_EQ(hour->value(), 6);
    EXPECT_EQ(minute->text(), QStringLiteral("05"));
    // Typed on the keyboard: 9:45, then the morning.
    hour->setValue(9);
    // The picker is still in the afternoon here, so the time stands at 21:45 until the click on AM
    // makes it 9:45, minute 585. The 45 stays for the noon check below, which gives 12:45, minute
    // 765.
    minute->setValue(45);
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("AM")), Qt::LeftButton);
    EXPECT_EQ(picker.minuteOfDay(), 9 * 60 + 45);
    // Twelve on the dial in the afternoon is noon.
    picker.dial()->setHour12(12);
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("PM")), Qt::LeftButton);
    EXPECT_EQ(picker.minuteOfDay(), 12 * 60 + 45);
  }
  const auto answerWith = [&](QDialogButtonBox::ButtonRole role) {
    // Queued before the picker opens, because showClockTimePicker() returns only once the dialog
    // is answered. The timer fires inside the dialog's own event loop and finds it as the active
    // modal widget.
    QTimer::singleShot(0, [role] {
      auto* dialog = qobject_cast<ui::ClockTimePicker*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->dial()->setMinute(30);
      auto* box = dialog->findChild<QDialogButtonBox*>();
      QAbstractButton* cancel = nullptr;
      QAbstractButton* ok = nullptr;
      // The conditional chooses which variable receives the button: the one with the reject role
      // is Cancel, any other counts as OK.
      for (QAbstractButton* button : box->buttons())
        (box->buttonRole(button) == QDialogButtonBox::RejectRole ? cancel : ok) = button;
      EXPECT_LT(cancel->x(), ok->x());  // Cancel comes before OK on every desktop
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role) button->click();
    });
    return ui::showClockTimePicker(*f.scope, f.window.get(), 7 * 60);
  };
  // The picker opens at 7:00 and the timer sets the minute to 30, so OK answers 450. Cancel drops
  // the same change and answers nothing.
  EXPECT_EQ(answerWith(QDialogButtonBox::AcceptRole), 7 * 60 + 30);
  EXPECT_EQ(answerWith(QDialogButtonBox::RejectRole), std::nullopt);
}

TEST(SwitchToggle, TurnsByMouseAndKeyboard) {
  WindowFixture f;
  ui::SwitchToggle toggle(*f.scope, f.window.get());
  toggle.show();
  EXPECT_FALSE(toggle.isChecked());
  QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(4, 16));  // the whole track answers
  EXPECT_TRUE(toggle.isChecked());
  toggle.setFocus();
  QTest::keyClick(&toggle, Qt::Key_Space);
  EXPECT_FALSE(toggle.isChecked());
}

TEST(DatePicker, OpensADayOutOfRangeAtTheNearestEndWithoutChangingIt) {
  WindowFixture f;
  // The calendar can show 1 January 2020 to 1 January 2035. A day outside is displayed at the
  // nearer end, while selectedDate() keeps the day it was given, so opening and confirming does
  // not alter it. Choosing a day in the calendar then replaces the kept one, as the last check
  // shows.
  ui::DatePicker early(*f.scope, QDate(2019, 6, 1));
  EXPECT_EQ(early.calendar()->selectedDate(), QDate(2020, 1, 1));
  EXPECT_EQ(early.selectedDate(), QDate(2019, 6, 1));
  ui::DatePicker late(*f.scope, QDate(2040, 6, 1));
  EXPECT_EQ(late.calendar()->selectedDate(), QDate(2035, 1, 1));
  EXPECT_EQ(late.calendar()->firstDayOfWeek(), Qt::Monday);
  late.calendar()->setSelectedDate(QDate(2034, 12, 24));
  EXPECT_EQ(late.selectedDate(), QDate(2034, 12, 24));
}

}  // namespace
}  // namespace orvane
