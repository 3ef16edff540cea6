/*
 * Runs the focus timer page in a window and follows a session from opening through warning, pause
 * and extension to its end, early finish or cancel. The fixture moves the clock by hand, except in
 * the last test, and records notifications, the message bar, the stored session and the number of
 * open pages. Dialog answers are queued before the step that asks, and how many remain tells how
 * often a question was put. A session changes in the store only when the recall question is rated;
 * leaving or dismissing keeps it planned.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "screens/timer/countdown_digits.h"
#include "timer_fixture.h"
#include "ui/app_services.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::TimerFixture;
using Shown = std::vector<std::pair<std::string, std::string>>;

// Reads the text on display and not a remaining time kept inside the page, so rounding is part of
// what the tests check.
QString digits(TimerFixture& t) {
  return t.window.find<screens::CountdownDigits>("timerCountdown")->text();
}

// Another window of the desktop takes the front.
struct OtherWindow {
  // Returns only once the other window is active, so that time advanced afterwards really passes
  // with the timer's window in the background.
  OtherWindow() {
    widget.resize(200, 100);
    widget.show();
    widget.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
  }
  // Goes away with the struct, so the scope of an OtherWindow decides how long it competes for the
  // front.
  QWidget widget;
};

// Work that waits for the window to become active may be posted and not run at once. Processing
// the events here lets it finish before the caller checks the result.
void bringToFront(TimerFixture& t) {
  t.window.window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(t.window.window.get()));
  QApplication::processEvents();
}

// Part of a second counts as a whole one on display: after 1.5 s, 24:58.5 is left and shows as
// 24:59; after 2 s it is 24:58.
TEST(StudyTimerScreen, ShowsTheCourseAndTheSessionLengthOfTheSettings) {
  TimerFixture t(25);
  t.open();
  EXPECT_EQ(digits(t), QStringLiteral("25:00"));  // the planner's length, not the session's 50 minutes
  EXPECT_EQ(t.window.find<QLabel>("timerCourse")->text(), QStringLiteral("Algebra"));
  EXPECT_EQ(t.window.find<QLabel>("timerLabel")->text(), QStringLiteral("FOCUS SESSION"));
  EXPECT_EQ(t.window.find<QToolButton>("timerClose")->accessibleName(), QStringLiteral("Cancel"));
  t.advance(milliseconds{1'500});
  EXPECT_EQ(digits(t), QStringLiteral("24:59"));
  t.advance(milliseconds{500});
  EXPECT_EQ(digits(t), QStringLiteral("24:58"));

  t.state().setLanguage("es");
  EXPECT_EQ(t.window.find<QLabel>("timerLabel")->text(), QStringLiteral("SESIÓN DE ESTUDIO"));
  EXPECT_EQ(t.window.find<QToolButton>("timerClose")->accessibleName(), QStringLiteral("Cancelar"));
}

// With six minutes on the clock the warning is due after exactly one: at 59 s, 5:01 is left and
// nothing appears. The next second brings the warning, and the one after must not bring another.
// The title names the running course because a later session follows, and the bar joins title and
// text with a line break.
TEST(StudyTimerScreen, WarnsFiveMinutesBeforeTheEndNamingTheNextSession) {
  TimerFixture t(6);
  const Course physics = t.state().addCourse(testing::makeCourse("Physics"));
  t.addSession(physics.id, 18 * 60);
  t.open();
  t.advance(seconds{59});
  EXPECT_TRUE(t.shown().empty());
  t.advance(seconds{1});
  EXPECT_EQ(digits(t), QStringLiteral("05:00"));
  EXPECT_EQ(t.shown(), (Shown{{"Algebra — 5 min left", "Next up: Physics"}}));
  EXPECT_EQ(t.messageBarText(), QStringLiteral("Algebra — 5 min left\nNext up: Physics"));
  t.advance(seconds{1});
  EXPECT_EQ(t.shown().size(), 1u);
}

// With nothing to follow, the title drops the course name and the text is empty, so the bar shows
// a single line without a trailing break.
TEST(StudyTimerScreen, WarningWithoutALaterSession) {
  TimerFixture t(6);
  t.state().setLanguage("es");
  t.open();
  t.advance(minutes{1});
  EXPECT_EQ(t.shown(), (Shown{{"Quedan 5 min", ""}}));
  EXPECT_EQ(t.messageBarText(), QStringLiteral("Quedan 5 min"));
}

// The notification service is taken away before the page opens, so the bar must not depend on a
// notification having been sent.
TEST(StudyTimerScreen, WithoutANotificationServiceTheWarningBarStillShows) {
  TimerFixture t(6);
  t.window.scope->services().setNotifications(nullptr);
  t.open();
  t.advance(minutes{1});
  EXPECT_EQ(t.messageBarText(), QStringLiteral("5 min left"));
}

// The page goes on counting with its own copy of the session, but the course it would name is
// gone, so neither the warning nor the end is announced. The stored session is not looked at,
// since it went with the course.
TEST(StudyTimerScreen, ACourseDeletedMeanwhileGetsNoWarningButStillTheRecall) {
  TimerFixture t(6);
  t.open();
  // Deleting the course takes its sessions along; the page still holds its copy of the session.
  t.state().deleteCourse(t.course.id);
  EXPECT_TRUE(t.window.find<QLabel>("timerCourse")->text().isEmpty());
  t.advance(minutes{1});
  EXPECT_TRUE(t.shown().empty());
  EXPECT_TRUE(t.messageBarText().isEmpty());
  ui::queueDialogAnswer(QVariant(4));
  t.advance(minutes{5});
  EXPECT_TRUE(t.shown().empty());           // no end notification either
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);  // the recall was asked
  EXPECT_EQ(t.pagesOpen(), 0);
}

// Two answers are queued though one question is expected: handling the end twice would use up the
// second and leave the wrong rating. At 4:59 both are still there, and the last second takes just
// the first.
TEST(StudyTimerScreen, TheEndIsHandledOnceAndTheRatingMarksTheSessionDone) {
  TimerFixture t(5);  // five minutes: no warning
  t.open();
  ui::queueDialogAnswer(QVariant(4));
  ui::queueDialogAnswer(QVariant(2));
  t.advance(minutes{4} + seconds{59});
  EXPECT_TRUE(t.shown().empty());
  EXPECT_EQ(ui::queuedDialogAnswers(), 2);
  t.advance(seconds{1});
  EXPECT_EQ(t.shown(), (Shown{{"Session complete", "Algebra — log your recall"}}));
  EXPECT_EQ(ui::lastDialogAsked(), QStringLiteral("recall rating"));
  EXPECT_EQ(ui::queuedDialogAnswers(), 1);
  EXPECT_EQ(t.stored().status, SessionStatus::done);
  EXPECT_EQ(t.stored().selfAssessment, 4);
  EXPECT_EQ(t.pagesOpen(), 0);
  // The page leaves the stack before its object is destroyed. Delivering the deferred deletes by
  // hand finishes that, and the guarded pointer then reads null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.page.isNull());
}

// One step passes both the warning moment and the end. The page must still report the two in
// order, not skip the warning because the time is already up.
TEST(StudyTimerScreen, AClockJumpOfTenMinutesWarnsThenEndsInOrder) {
  TimerFixture t(10);
  t.open();
  ui::queueDialogAnswer(QVariant(5));
  t.advance(minutes{10});
  EXPECT_EQ(t.shown(), (Shown{{"5 min left", ""}, {"Session complete", "Algebra — log your recall"}}));
  EXPECT_EQ(t.stored().status, SessionStatus::done);
  EXPECT_EQ(t.pagesOpen(), 0);
}

// The end itself is announced straight away, but the recall question waits, and with it the page,
// until the window is in front. The spare second answer would be used up if the question came
// twice.
TEST(StudyTimerScreen, AnEndInTheBackgroundWaitsForTheWindowToComeBack) {
  TimerFixture t(1);
  t.open();
  ui::queueDialogAnswer(QVariant(3));
  ui::queueDialogAnswer(QVariant(1));
  {
    // Kept alive until the end of the block, so the main window comes back by being activated and
    // not because its rival has gone.
    OtherWindow other;
    t.advance(minutes{1});
    EXPECT_EQ(t.shown(), (Shown{{"Session complete", "Algebra — log your recall"}}));
    EXPECT_EQ(ui::queuedDialogAnswers(), 2);  // not asked yet
    EXPECT_EQ(t.pagesOpen(), 1);
    bringToFront(t);
    // Coming back a second time before the question shows does not ask twice.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(t.window.window.get(), &activate);
    QApplication::processEvents();
  }
  EXPECT_EQ(ui::queuedDialogAnswers(), 1);
  EXPECT_EQ(t.stored().selfAssessment, 3);
  EXPECT_EQ(t.pagesOpen(), 0);
}

// No other window is involved here, so being minimised must be enough to hold the question back.
// The queued answer stays unused until the window is restored and active.
TEST(StudyTimerScreen, AMinimisedWindowIsNotInFront) {
  TimerFixture t(1);
  t.open();
  ui::queueDialogAnswer(QVariant(3));
  t.window.window->showMinimized();
  QApplication::processEvents();
  t.advance(minutes{1});
  EXPECT_EQ(ui::queuedDialogAnswers(), 1);
  t.window.window->showNormal();
  bringToFront(t);
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);
  EXPECT_EQ(t.pagesOpen(), 0);
}

// An answer without a value stands for closing the question without rating. It still leaves the
// queue, which shows that the question was asked.
TEST(StudyTimerScreen, ADismissedRecallClosesThePageAndLeavesTheSessionPlanned) {
  TimerFixture t(1);
  t.open();
  ui::queueDialogAnswer(std::nullopt);
  t.advance(minutes{1});
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);
  EXPECT_EQ(t.stored().status, SessionStatus::planned);
  EXPECT_EQ(t.pagesOpen(), 0);
}

// The session is marked skipped behind the page's back, while the page still treats it as running.
// The state refuses to complete it, so the reason goes to the message bar, the skipped status
// stays and the page does not hang open.
TEST(StudyTimerScreen, ARefusedSaveIsToldAndThePageCloses) {
  TimerFixture t(1);
  t.open();
  t.state().markSkipped(t.session.id);
  ui::queueDialogAnswer(QVariant(5));
  t.advance(minutes{1});
  EXPECT_EQ(t.messageBarText(),
            QStringLiteral("Could not save: Bad state: Only planned sessions can be completed"));
  EXPECT_EQ(t.stored().status, SessionStatus::skipped);
  EXPECT_EQ(t.pagesOpen(), 0);
}

// Both ways of leaving ask first, and the queued yes confirms.
TEST(StudyTimerScreen, TheCloseButtonAndAConfirmedEscCancelWithNothingRecorded) {
  for (const bool byKey : {false, true}) {
    TimerFixture t(1);
    t.open();
    t.advance(seconds{30});
    ui::queueDialogAnswer(QVariant(true));
    if (byKey)
      QTest::keyClick(t.page, Qt::Key_Escape);
    else
      QTest::mouseClick(t.window.find<QToolButton>("timerClose"), Qt::LeftButton);
    EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Stop this focus session?\n"))) << byKey;
    EXPECT_EQ(t.pagesOpen(), 0) << byKey;
    // Takes the clock to 90 s, past the end of the one-minute session, before the deferred deletes
    // are delivered. A page that kept counting after closing would announce the end here.
    t.advance(minutes{1});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(t.page.isNull());
    EXPECT_TRUE(t.shown().empty());
    EXPECT_EQ(t.stored().status, SessionStatus::planned);
  }
}

// The answer is no each time, so the page must stay and the count go on. Two steps of 30 s with
// the question in between leave 05:00 of six minutes: asking neither resets the count nor loses
// time.
TEST(StudyTimerScreen, BackKeysOnARunningTimerAskBeforeAbandoningIt) {
  struct Case {
    const char* what;
    std::function<void(TimerFixture&)> leave;
  };
  // Builds the action for a key press. The combination is captured by value because the returned
  // function runs later, after this call's argument is gone.
  const auto key = [](QKeyCombination combination) {
    return [combination](TimerFixture& t) {
      QTest::keyClick(t.page, combination.key(), combination.keyboardModifiers());
    };
  };
  for (const Case& c : {Case{"Esc", key(QKeyCombination(Qt::Key_Escape))},
                        Case{"Alt+Left", key(QKeyCombination(Qt::AltModifier, Qt::Key_Left))},
                        Case{"the close button", [](TimerFixture& t) {
                               QTest::mouseClick(t.window.find<QToolButton>("timerClose"), Qt::LeftButton);
                             }}}) {
    TimerFixture t(6);
    t.open();
    t.advance(seconds{30});
    ui::queueDialogAnswer(QVariant(false));
    c.leave(t);
    EXPECT_EQ(ui::queuedDialogAnswers(), 0) << c.what << " asked";
    EXPECT_EQ(ui::lastDialogAsked(), QStringLiteral("Stop this focus session?\n"
                                                    "The time so far is not recorded and the session stays "
                                                    "planned."));
    EXPECT_EQ(t.pagesOpen(), 1) << c.what << ": kept on Cancel";
    t.advance(seconds{30});
    EXPECT_EQ(digits(t), QStringLiteral("05:00")) << c.what << ": still counting";
  }
}

// Closing the window goes through the same question. A no makes close() return false and leaves
// window and page as they were; a yes lets the window go, still without recording anything.
TEST(StudyTimerScreen, ClosingTheWindowOnARunningTimerAsksToo) {
  TimerFixture t(6);
  t.open();
  t.advance(seconds{30});
  ui::queueDialogAnswer(QVariant(false));
  EXPECT_FALSE(t.window.window->close());
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Stop this focus session?\n")));
  EXPECT_TRUE(t.window.window->isVisible());
  EXPECT_EQ(t.pagesOpen(), 1);
  ui::queueDialogAnswer(QVariant(true));
  EXPECT_TRUE(t.window.window->close());
  EXPECT_FALSE(t.window.window->isVisible());
  EXPECT_EQ(t.stored().status, SessionStatus::planned);
}

TEST(StudyTimerScreen, EscAsksInSpanishToo) {
  TimerFixture t(6);
  t.state().setLanguage("es");
  t.open();
  ui::queueDialogAnswer(QVariant(true));
  QTest::keyClick(t.page, Qt::Key_Escape);
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("¿Detener esta sesión de estudio?")));
  EXPECT_EQ(t.pagesOpen(), 0);
}

// For the push buttons that steer the session. The close button is a QToolButton and is looked up
// by that type instead.
QPushButton* control(TimerFixture& t, const char* name) {
  return t.window.find<QPushButton>(name);
}

// 30 s of six minutes leave 05:30, and the long gap during the pause takes nothing off. One second
// after resuming shows 05:29, so the count carries on from where it stopped and not from the clock
// time of the start. The warning moment has not been reached, hence no notification.
TEST(StudyTimerScreen, APauseCountsNothingUntilItResumesASuspendIncluded) {
  TimerFixture t(6);
  t.open();
  t.advance(seconds{30});
  EXPECT_EQ(control(t, "timerPause")->text(), QStringLiteral("Pause"));
  QTest::mouseClick(control(t, "timerPause"), Qt::LeftButton);
  EXPECT_TRUE(t.page->isPaused());
  EXPECT_EQ(control(t, "timerPause")->text(), QStringLiteral("Resume"));
  // A pause stops the ticker itself and does not merely ignore its ticks.
  EXPECT_FALSE(t.page->findChild<QTimer*>(QStringLiteral("focusTicker"))->isActive());
  t.advance(seconds{10});
  t.advance(hours{8});  // the machine slept meanwhile
  EXPECT_EQ(digits(t), QStringLiteral("05:30"));
  QTest::mouseClick(control(t, "timerPause"), Qt::LeftButton);
  EXPECT_FALSE(t.page->isPaused());
  t.advance(seconds{1});
  EXPECT_EQ(digits(t), QStringLiteral("05:29"));
  EXPECT_TRUE(t.shown().empty());
}

// The key goes to the page and not to the button, yet the button's accessible name has to follow,
// since it tells what the next press will do.
TEST(StudyTimerScreen, SpaceOnThePagePausesAndResumes) {
  TimerFixture t(6);
  t.state().setLanguage("es");
  t.open();
  QTest::keyClick(t.page, Qt::Key_Space);
  EXPECT_TRUE(t.page->isPaused());
  EXPECT_EQ(control(t, "timerPause")->accessibleName(), QStringLiteral("Reanudar"));
  QTest::keyClick(t.page, Qt::Key_Space);
  EXPECT_FALSE(t.page->isPaused());
  EXPECT_EQ(control(t, "timerPause")->accessibleName(), QStringLiteral("Pausar"));
}

// Adding time arms the warning again: after one minute 5:00 is left, the button makes it 10:00,
// and five minutes later 5:00 is reached a second time. The stored length is the time focused, 1 +
// 5 + 5 = 11 minutes, not the six planned.
TEST(StudyTimerScreen, FiveMinutesMoreWarnAgainAndTheLengthBecomesTheTimeFocused) {
  TimerFixture t(6);
  t.open();
  t.advance(minutes{1});
  EXPECT_EQ(t.shown(), (Shown{{"5 min left", ""}}));
  QTest::mouseClick(control(t, "timerAddFive"), Qt::LeftButton);
  EXPECT_EQ(digits(t), QStringLiteral("10:00"));
  t.advance(minutes{5});
  EXPECT_EQ(t.shown(), (Shown{{"5 min left", ""}, {"5 min left", ""}}));
  ui::queueDialogAnswer(QVariant(4));
  t.advance(minutes{5});
  EXPECT_EQ(t.stored().status, SessionStatus::done);
  EXPECT_EQ(t.stored().durationMinutes, 11);
  EXPECT_EQ(t.pagesOpen(), 0);
}

// Begun minutes count in full, so 61 s are stored as 2 and the planned 50 are replaced. Finishing
// by hand goes straight to the recall question without the notification sent when the time runs
// out.
TEST(StudyTimerScreen, FinishAfterAboutAMinuteStoresTheMinutesFocused) {
  TimerFixture t(50);
  t.open();
  t.advance(seconds{61});
  ui::queueDialogAnswer(QVariant(3));
  QTest::mouseClick(control(t, "timerFinish"), Qt::LeftButton);
  EXPECT_EQ(ui::lastDialogAsked(), QStringLiteral("recall rating"));
  EXPECT_EQ(t.stored().status, SessionStatus::done);
  EXPECT_EQ(t.stored().selfAssessment, 3);
  EXPECT_EQ(t.stored().durationMinutes, 2);
  EXPECT_EQ(t.pagesOpen(), 0);
  EXPECT_TRUE(t.shown().empty());
}

// No time has passed, yet the stored length is never below one minute, so a finished session does
// not end up with a length of zero.
TEST(StudyTimerScreen, FinishRightAwayCountsOneMinute) {
  TimerFixture t(50);
  t.open();
  ui::queueDialogAnswer(QVariant(5));
  QTest::mouseClick(control(t, "timerFinish"), Qt::LeftButton);
  EXPECT_EQ(t.stored().durationMinutes, 1);
}

// Asking for the rating must not change whether the timer runs. From 05:30 one more second gives
// 05:29 if it was running and leaves 05:30 if it was paused, so a dismissed question neither
// resumes a paused timer nor stops a running one.
TEST(StudyTimerScreen, ADismissedFinishGoesOnAsBefore) {
  for (const bool pausedBefore : {false, true}) {
    TimerFixture t(6);
    t.open();
    t.advance(seconds{30});
    if (pausedBefore) t.page->togglePause();
    ui::queueDialogAnswer(std::nullopt);
    QTest::mouseClick(control(t, "timerFinish"), Qt::LeftButton);
    EXPECT_EQ(ui::queuedDialogAnswers(), 0);
    EXPECT_EQ(t.stored().status, SessionStatus::planned);
    EXPECT_EQ(t.pagesOpen(), 1);
    EXPECT_EQ(t.page->isPaused(), pausedBefore);
    t.advance(seconds{1});
    EXPECT_EQ(digits(t), pausedBefore ? QStringLiteral("05:30") : QStringLiteral("05:29")) << pausedBefore;
  }
}

// Nothing here advances the clock by hand: the wait lets the page's own ticker bring the display
// from 06:00 to 05:59. The page is opened through the function directly and then taken from the
// top of the page stack.
TEST(StudyTimerScreen, TicksOnTheRealClockOnlyWhileRunning) {
  TimerFixture t(6);
  EXPECT_TRUE(t.window.window->findChildren<QTimer*>(QStringLiteral("focusTicker")).isEmpty());
  screens::openStudyTimer(*t.window.scope, t.session);
  ASSERT_EQ(t.pagesOpen(), 1);
  auto* page = qobject_cast<screens::StudyTimerScreen*>(t.window.window->pageStack()->top());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->session().id, t.session.id);
  EXPECT_TRUE(page->findChild<QTimer*>(QStringLiteral("focusTicker"))->isActive());
  EXPECT_TRUE(testing::waitUntil([&] { return digits(t) == QStringLiteral("05:59"); }));
  ui::queueDialogAnswer(QVariant(true));
  QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("timerClose")), Qt::LeftButton);
  // The search below goes through the object tree, where a closed page may remain until its
  // deferred delete is delivered. Only after that does an empty result show that no ticker
  // outlives its page.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.window.window->findChildren<QTimer*>(QStringLiteral("focusTicker")).isEmpty());
}

}  // namespace
}  // namespace orvane
