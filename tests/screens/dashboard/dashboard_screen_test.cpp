/*
 * Drives the dashboard inside the main window over a seeded database, finding widgets by object
 * name and reading what they show. A change reaches the screen through the app state, a mouse
 * click or the clock. Time stands still until a test sets harness.now, and the screen follows only
 * once the minute clock catches up, the window is activated or the page is shown again. A dialog's
 * answer has to be queued before the click that opens it. Each test builds its own fixture, so
 * none sees another's data.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

#include "dashboard_fixture.h"
#include "screens/dashboard/daily_progress_card.h"
#include "screens/dashboard/deadline_card.h"
#include "screens/dashboard/exam_chip.h"
#include "screens/dashboard/greeting_view.h"
#include "screens/dashboard/stat_trio_card.h"
#include "screens/dashboard/streak_card.h"
#include "screens/dashboard/timeline_card.h"
#include "screens/dashboard/timeline_task_tile.h"
#include "screens/dashboard/timeline_tile.h"
#include "screens/dashboard/weekly_goal_card.h"
#include "screens/timer/study_timer_screen.h"
#include "ui/course_colors.h"
#include "ui/dialog_seam.h"
#include "ui/message_bar.h"
#include "ui/minute_clock.h"
#include "ui/page_stack.h"

namespace orvane {
namespace {

using namespace std::chrono;
using namespace screens::dashboard;
using testing::DashboardFixture;
using testing::kDashboardToday;
using testing::makeCourse;
using testing::makeExam;
using testing::makeSession;

// The ids the database gave the two courses, for tests that attach exams to them later.
struct Term {
  std::int64_t algebra = 0, history = 0;
};

// Today: 9:00 done (rated 4), 11:00 skipped, 18:00 planned review of a topic; yesterday one done.
Term seedTerm(AppDatabase& db) {
  Term term;
  Course algebra = makeCourse("Linear Algebra");
  // A fixed colour index, so the exam chip test can compare a chip's colour with courseColor(4).
  algebra.colorIndex = 4;
  term.algebra = db.insertCourse(algebra);
  term.history = db.insertCourse(makeCourse("Modern History"));
  // The topic goes in before the sessions because the review below has to refer to the id returned
  // here, not to the 0 in the record.
  const std::int64_t topic = db.insertTopic(Topic{0, term.algebra, "Eigenvalues", 1, std::nullopt});
  StudySession done = makeSession(term.algebra, kDashboardToday, 540, SessionStatus::done);
  done.selfAssessment = 4;
  StudySession review = makeSession(term.algebra, kDashboardToday, 1080);
  review.type = SessionType::review;
  review.topicId = topic;
  StudySession yesterday = makeSession(term.history, kDashboardToday - days{1}, 600, SessionStatus::done);
  yesterday.selfAssessment = 5;
  // Today's three sessions start at 540, 660 and 1080, so tests reach them as tiles 0, 1 and 2:
  // done, skipped and planned. Yesterday's falls in the same week and counts only in the weekly
  // figures and the streak.
  db.insertSessions(
      {yesterday, done, makeSession(term.history, kDashboardToday, 660, SessionStatus::skipped), review});
  return term;
}

// The tiles belong to the card, so the pointers are only borrowed. Tests call this again after a
// session has changed and do not go on reading a tile fetched earlier.
std::vector<TimelineTile*> tiles(DashboardFixture& f) {
  return f.find<TimelineCard>("timelineCard")->tiles();
}

// Whether Tab, going from "Generate Plan", reaches a timeline action before the strip of later exams.
// The main column is read first: the strip is under the chart, the timeline beside it.
bool tabReachesTheTimelineBeforeTheStrip(DashboardFixture& f) {
  QWidget* strip = f.find<QWidget>("moreDeadlinesStrip");
  // Qt's focus chain is a ring, so walking backwards from the strip ends at the strip again.
  // Whichever comes up first settles the question: the button means no timeline action lies in
  // between, a visible Done button means one does. Hidden Done buttons belong to sessions that are
  // no longer planned and cannot take the focus. A walk that meets neither also returns false,
  // which is why callers first assert that a Done button exists.
  for (QWidget* before = strip->previousInFocusChain(); before != strip;
       before = before->previousInFocusChain()) {
    if (before->objectName() == QStringLiteral("dashboardGeneratePlan")) return false;
    if (before->isVisible() && before->objectName() == QStringLiteral("timelineDone")) return true;
  }
  return false;
}

// Without a seed the database has no course. Adding the first one through the state has to swap
// the welcome for the dashboard at once, without a reload. The panel is hidden, not destroyed, so
// it can still be found afterwards.
TEST(Dashboard, WelcomePanelUntilTheFirstCourse) {
  DashboardFixture f;
  EXPECT_TRUE(f.find<QWidget>("welcomePanel")->isVisible());
  EXPECT_EQ(f.find<QLabel>("welcomeTitle")->text(), QStringLiteral("Welcome! Let's plan your semester."));
  // The dashboard proper is built with the first course, not before.
  EXPECT_EQ(f.find<QWidget>("dashboardGeneratePlan"), nullptr);
  f.state().addCourse(makeCourse("Linear Algebra"));
  EXPECT_FALSE(f.find<QWidget>("welcomePanel")->isVisible());
  EXPECT_TRUE(f.find<QWidget>("dashboardGeneratePlan")->isVisible());
  EXPECT_EQ(f.find<QLabel>("nextUpTitle")->text(), QStringLiteral("No sessions planned"));
  EXPECT_EQ(f.find<QLabel>("nextUpLine")->text(), QStringLiteral("Generate a plan to fill your week."));
  EXPECT_FALSE(f.find<QWidget>("nextUpStartingIn")->isVisible());
  EXPECT_EQ(f.find<DailyProgressCard>("dailyProgressCard")->line(),
            QStringLiteral("Rest day — nothing planned."));
  EXPECT_TRUE(f.find<QWidget>("timelineEmpty")->isVisible());
  // No exam to come: the deadline card and the strip of more are not built.
  EXPECT_EQ(f.find<QWidget>("deadlineCard"), nullptr);
  EXPECT_EQ(f.find<QWidget>("moreDeadlinesStrip"), nullptr);
}

TEST(Dashboard, TheWelcomeFollowsItsWidthDownToNarrow) {
  DashboardFixture f;
  // A second dashboard on the same scope but outside the window, so its width can be set directly,
  // with no side bar or window size in the way.
  DashboardScreen dashboard(*f.scope);
  for (const int width : {1040, 420}) {
    dashboard.resize(width, 800);
    dashboard.show();
    // The layout has to settle before the widths are read, or the loop would measure the page as
    // laid out for the previous width.
    QApplication::processEvents();
    // The page never outgrows the view: the guide is wrapped, not cut at the right.
    EXPECT_LE(dashboard.widget()->width(), dashboard.viewport()->width()) << width;
  }
}

// The clock stands at 16:00. Today's one finished session of 50 minutes gives 0.8 hours, and the
// review at 18:00 is two hours away. Yesterday's session and today's make a streak of two.
TEST(Dashboard, ShowsTheFiguresOfToday) {
  DashboardFixture f(seedTerm);
  const auto* greeting = f.find<GreetingView>("greeting");
  EXPECT_EQ(greeting->headline(), QStringLiteral("Good afternoon."));
  EXPECT_EQ(greeting->line(),
            QStringLiteral("You've mastered 0.8 hours of deep focus today. Ready for your next dive?"));
  EXPECT_EQ(f.find<QLabel>("nextUpTitle")->text(), QStringLiteral("Linear Algebra"));
  EXPECT_EQ(f.find<QLabel>("nextUpLine")->text(), QStringLiteral("Review: Eigenvalues"));
  EXPECT_EQ(f.find<QLabel>("nextUpStartingIn")->text(), QStringLiteral("Starting in 2 h 0 min"));
  EXPECT_EQ(f.find<QLabel>("nextUpScheduled")->text(), QStringLiteral("Scheduled for\ntoday"));
  EXPECT_EQ(f.find<DailyProgressCard>("dailyProgressCard")->line(),
            QStringLiteral("1 session left to hit target."));
  EXPECT_EQ(f.find<QLabel>("streakDays")->text(), QStringLiteral("2"));
  EXPECT_EQ(f.find<StreakCard>("streakCard")->filledPills(), 2);
  const auto* stats = f.find<StatTrioCard>("statTrioCard");
  EXPECT_EQ(stats->figure(0), QStringLiteral("50m"));
  // The ratings 4 and 5 average 4.5, which is 90% of 5.
  EXPECT_EQ(stats->figure(1), QStringLiteral("90%"));
  EXPECT_EQ(stats->figure(2), QStringLiteral("0"));
  EXPECT_EQ(f.find<QLabel>("velocityTotal")->text(), QStringLiteral("1.7 h this week"));
  // Two finished sessions are 100 minutes, or 1.7 h. The goal counts all four sessions of the
  // week, the skipped one included: 200 minutes, or 3.3 h.
  EXPECT_EQ(f.find<WeeklyGoalCard>("weeklyGoalCard")->figure(), QStringLiteral("1.7/3.3h"));

  const std::vector<TimelineTile*> today = tiles(f);
  ASSERT_EQ(today.size(), 3u);
  EXPECT_FALSE(today[0]->isCurrent());
  // The current tile is the next planned session, even though it starts two hours from now.
  EXPECT_TRUE(today[2]->isCurrent());
  EXPECT_EQ(today[2]->detailText(), QStringLiteral("Review: Eigenvalues"));
  EXPECT_EQ(today[1]->detailText(), QStringLiteral("50 min focus"));
  EXPECT_EQ(today[2]->timeText(), QStringLiteral("6:00 PM – 6:50 PM"));
  EXPECT_TRUE(today[1]->courseText() == QStringLiteral("Modern History"));
  // Only the planned session offers its actions.
  EXPECT_FALSE(today[0]->findChild<QToolButton*>(QStringLiteral("timelineDone"))->isVisible());
  EXPECT_TRUE(today[2]->findChild<QToolButton*>(QStringLiteral("timelineDone"))->isVisible());
  EXPECT_EQ(today[2]->findChild<QToolButton*>(QStringLiteral("timelineSkip"))->accessibleName(),
            QStringLiteral("Skip"));
}

// Of the four tasks two stay out: the one completed at 8:00, although it is due today, and the one
// at 34 hours past midnight, which is 10:00 tomorrow. The open ones have to be mixed in among the
// sessions by time, not listed after them.
TEST(Dashboard, TodaysOpenTasksTakeTheirPlaceInTheTimeline) {
  DashboardFixture f([](AppDatabase& db) {
    seedTerm(db);
    const LocalDateTime today{kDashboardToday};
    db.insertTask(testing::makeTask("Hand in sheet", today + 10h));
    db.insertTask(testing::makeTask("Call the tutor", today + 23h + 30min));
    db.insertTask(testing::makeTask("Done already", today + 12h).withCompletedAt(today + 8h));
    db.insertTask(testing::makeTask("Tomorrow", today + 34h));
  });
  const auto* card = f.find<TimelineCard>("timelineCard");
  ASSERT_EQ(card->taskTiles().size(), 2u);
  // Reading the card from the top: 9:00, the 10:00 task, 11:00, 18:00, the 23:30 task.
  std::vector<QWidget*> shown;
  for (QWidget* tile : card->findChildren<QWidget*>())
    if (tile->isVisible() && (qobject_cast<TimelineTile*>(tile) || qobject_cast<TimelineTaskTile*>(tile)))
      shown.push_back(tile);
  // findChildren does not follow the order on screen, so the tiles are sorted by their position.
  // y() is relative to the parent, which makes the comparison meaningful only while both kinds of
  // tile sit in the same parent.
  std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
  std::vector<QString> order;
  // Keeps the first two comma-separated parts of the accessible name, the time and the title, so
  // that whatever follows them does not matter here.
  for (QWidget* tile : shown) order.push_back(tile->accessibleName().section(QStringLiteral(", "), 0, 1));
  EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("9:00 AM – 9:50 AM, Linear Algebra"),
                                         QStringLiteral("10:00 AM, Hand in sheet"),
                                         QStringLiteral("11:00 AM – 11:50 AM, Modern History"),
                                         QStringLiteral("6:00 PM – 6:50 PM, Linear Algebra"),
                                         QStringLiteral("11:30 PM, Call the tutor")}));
}

TEST(Dashboard, TwoColumnsFrom900OfItsOwnWidth) {
  // Beside the 240 side bar the dashboard is 900 wide in a window of 1140.
  DashboardFixture f(seedTerm, 1140, 1000);
  auto& dashboard = f.dashboard();
  // 1140 less the side bar's 240 is exactly the 900 at which two columns begin.
  EXPECT_EQ(dashboard.width(), 900);
  EXPECT_TRUE(dashboard.arrangement().twoColumns);
  const QWidget* timeline = f.find<QWidget>("timelineCard");
  const QWidget* nextUp = f.find<QWidget>("nextUpCard");
  const QWidget* progress = f.find<QWidget>("dailyProgressCard");
  EXPECT_EQ(timeline->width(), kRightColumnWidth);
  // The cards may have different parents, so their positions are mapped into the dashboard before
  // they are compared.
  EXPECT_GT(timeline->mapTo(&dashboard, QPoint()).x(), progress->mapTo(&dashboard, QPoint()).x());
  // Next Up and Daily Progress share their row 5 : 3, equally tall.
  EXPECT_NEAR(nextUp->width() * 3.0 / progress->width(), 5.0, 0.05);
  EXPECT_EQ(nextUp->height(), progress->height());

  // One pixel less drops the second column. The timeline then moves below the velocity chart and
  // takes the same width as that card, in place of its fixed column width.
  f.resize(1139, 1000);
  EXPECT_EQ(dashboard.width(), 899);
  EXPECT_FALSE(dashboard.arrangement().twoColumns);
  const QWidget* velocity = f.find<QWidget>("velocityCard");
  EXPECT_GT(timeline->mapTo(&dashboard, QPoint()).y(), velocity->mapTo(&dashboard, QPoint()).y());
  EXPECT_EQ(timeline->width(), velocity->width());

  // Narrow windows stack everything under the bottom bar.
  f.resize(600, 1000);
  // A window of 600 leaves the dashboard between the limits of 560 and 640, so the first pair is
  // stacked while the streak still stands beside the statistics. At 420 that pair is stacked too.
  EXPECT_FALSE(dashboard.arrangement().nextUpBesideProgress);
  EXPECT_TRUE(dashboard.arrangement().streakBesideStats);
  EXPECT_GT(progress->mapTo(&dashboard, QPoint()).y(), nextUp->mapTo(&dashboard, QPoint()).y());
  f.resize(420, 1000);
  EXPECT_FALSE(dashboard.arrangement().streakBesideStats);
}

// The Done button asks for a recall rating before anything is saved. Dismissing that dialog must
// leave the session untouched, and the same button must work again afterwards.
TEST(Dashboard, DismissedRecallLeavesTheSessionPlanned) {
  DashboardFixture f(seedTerm);
  TimelineTile* tile = tiles(f)[2];
  // The id is copied now, so the check after completion does not depend on the tile still being
  // there.
  const std::int64_t id = tile->session().id;
  // An empty answer stands for a dismissed dialog. It is queued first because the click runs the
  // dialog before it returns.
  ui::queueDialogAnswer(std::nullopt);
  QTest::mouseClick(tile->findChild<QToolButton*>(QStringLiteral("timelineDone")), Qt::LeftButton);
  EXPECT_EQ(f.state().sessionsOn(LocalDateTime(kDashboardToday))[2].status, SessionStatus::planned);

  ui::queueDialogAnswer(QVariant(4));
  QTest::mouseClick(tile->findChild<QToolButton*>(QStringLiteral("timelineDone")), Qt::LeftButton);
  const StudySession after = f.state().sessionsOn(LocalDateTime(kDashboardToday))[2];
  EXPECT_EQ(after.id, id);
  EXPECT_EQ(after.status, SessionStatus::done);
  EXPECT_EQ(after.selfAssessment, 4);
  // The only planned session is done now and the skipped one does not count as open, so the day's
  // target is reached.
  EXPECT_EQ(f.find<DailyProgressCard>("dailyProgressCard")->line(), QStringLiteral("Target hit. Well done!"));
  EXPECT_FALSE(tiles(f)[2]->findChild<QToolButton*>(QStringLiteral("timelineDone"))->isVisible());
}

// Skipping opens no dialog, so no answer is queued. The first half makes the action fail because
// the session is no longer planned; the second half repeats the click on fresh data, where it
// succeeds.
TEST(Dashboard, SkipAtOnceAndAFailingSkipIsReported) {
  DashboardFixture f(seedTerm);
  const std::int64_t id = tiles(f)[2]->session().id;
  {
    // The session is completed elsewhere while the dashboard still shows it planned.
    const QSignalBlocker quiet(f.scope.get());
    f.state().markDone(id, 3);
  }
  QTest::mouseClick(tiles(f)[2]->findChild<QToolButton*>(QStringLiteral("timelineSkip")), Qt::LeftButton);
  // The message joins the dashboard's own prefix to the text of the refusal, so a change to either
  // one shows up here.
  EXPECT_EQ(f.message(), QStringLiteral("Could not skip: Bad state: Only planned sessions can be skipped"));

  DashboardFixture g(seedTerm);
  QTest::mouseClick(tiles(g)[2]->findChild<QToolButton*>(QStringLiteral("timelineSkip")), Qt::LeftButton);
  EXPECT_EQ(g.state().sessionsOn(LocalDateTime(kDashboardToday))[2].status, SessionStatus::skipped);
  EXPECT_EQ(g.find<DailyProgressCard>("dailyProgressCard")->line(), QStringLiteral("Target hit. Well done!"));
}

TEST(Dashboard, RefreshesWhenTheWindowIsActiveAgainAndWhenShownAgain) {
  DashboardFixture f(seedTerm);
  const auto* greeting = f.find<GreetingView>("greeting");
  f.harness.now = LocalDateTime(kDashboardToday) + 19h;
  EXPECT_EQ(greeting->headline(), QStringLiteral("Good afternoon."));  // nothing polls
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers the event before it returns, so the headline can be read on the next line
  // without running the event loop.
  QApplication::sendEvent(f.window.get(), &activate);
  EXPECT_EQ(greeting->headline(), QStringLiteral("Good evening."));

  f.window->shell()->select(ui::Destination::courses);
  // The language changes while another page is selected, so this checks that coming back brings
  // the text up to date as well as the time.
  f.state().setLanguage("es");
  f.window->shell()->select(ui::Destination::dashboard);
  EXPECT_EQ(greeting->headline(), QStringLiteral("Buenas noches."));
}

// Nothing in the data changes here; only harness.now moves, and catchUp makes the minute clock
// notice it without waiting for a real timer. The exam ten days ahead is there to show the day
// count dropping after midnight.
TEST(Dashboard, FollowsTheClockAcrossAMinuteAndAMidnightWithoutADataChange) {
  DashboardFixture f([](AppDatabase& db) {
    const Term term = seedTerm(db);
    db.insertExam(makeExam(term.history, kDashboardToday + days{10}));
  });
  ui::MinuteClock& clock = f.scope->minuteClock();
  const auto* greeting = f.find<GreetingView>("greeting");
  const auto* startingIn = f.find<QLabel>("nextUpStartingIn");

  f.harness.now = LocalDateTime(kDashboardToday) + 16h + 1min;
  clock.catchUp();
  EXPECT_EQ(startingIn->text(), QStringLiteral("Starting in 1 h 59 min"));
  // 17:59 is both the last minute of the afternoon greeting and one minute before the session. The
  // next step to 18:00 shows that the greeting turns exactly on the hour.
  f.harness.now = LocalDateTime(kDashboardToday) + 17h + 59min;
  clock.catchUp();
  EXPECT_EQ(startingIn->text(), QStringLiteral("Starting in 1 min"));
  EXPECT_EQ(greeting->headline(), QStringLiteral("Good afternoon."));
  f.harness.now = LocalDateTime(kDashboardToday) + 18h;
  clock.catchUp();
  EXPECT_EQ(greeting->headline(), QStringLiteral("Good evening."));

  // The line is copied before midnight because the view will show another one afterwards.
  const QString todayLine = greeting->line();
  f.harness.now = LocalDateTime(kDashboardToday + days{1}) + 30s;
  clock.catchUp();
  EXPECT_NE(greeting->line(), todayLine) << "a new day with nothing done yet";
  // Ten days have become nine, padded to two digits. The card counts from the new day although no
  // exam was touched.
  EXPECT_EQ(f.find<DeadlineCard>("deadlineCard")->daysText(), QStringLiteral("09"));
  EXPECT_TRUE(f.find<QWidget>("timelineEmpty")->isVisible()) << "nothing planned on the new day";
}

TEST(Dashboard, HiddenItLeavesTheClockForWhenItIsShownAgain) {
  DashboardFixture f(seedTerm);
  const auto* startingIn = f.find<QLabel>("nextUpStartingIn");
  f.shell().select(ui::Destination::courses);
  f.harness.now = LocalDateTime(kDashboardToday) + 17h;
  f.scope->minuteClock().catchUp();
  // The label still shows the 16:00 reading although the clock has caught up to 17:00, which
  // proves that the hidden page skipped the tick. Showing it again has to make up for that at
  // once.
  EXPECT_EQ(startingIn->text(), QStringLiteral("Starting in 2 h 0 min")) << "no work while hidden";
  f.shell().select(ui::Destination::dashboard);
  EXPECT_EQ(startingIn->text(), QStringLiteral("Starting in 1 h 0 min"));
}

// The language change alone has to rewrite the visible page, with no tick or page change to help.
// That covers fixed labels, counted words and the decimal separator, where 0.8 becomes "0,8".
TEST(Dashboard, FollowsLanguageChanges) {
  DashboardFixture f(seedTerm);
  f.state().setLanguage("es");
  EXPECT_EQ(f.find<QPushButton>("dashboardGeneratePlan")->accessibleName(), QStringLiteral("Generar plan"));
  EXPECT_EQ(f.find<QLabel>("nextUpStartingIn")->text(), QStringLiteral("Comienza en 2 h 0 min"));
  EXPECT_EQ(f.find<DailyProgressCard>("dailyProgressCard")->line(),
            QStringLiteral("1 sesión para alcanzar tu objetivo."));
  EXPECT_EQ(f.find<GreetingView>("greeting")->line(),
            QStringLiteral("Hoy has dedicado 0,8 horas al estudio concentrado. ¿Seguimos?"));
  EXPECT_EQ(tiles(f)[1]->detailText(), QStringLiteral("50 min de estudio"));
}

TEST(Dashboard, StartNowOpensTheFocusTimerOnTheNextSession) {
  DashboardFixture f(seedTerm);
  auto* start = f.find<QPushButton>("startNowButton");
  ASSERT_TRUE(start->isVisible());
  EXPECT_EQ(start->accessibleName(), QStringLiteral("Start Now"));
  QTest::mouseClick(start, Qt::LeftButton);
  auto* stack = f.window->pageStack();
  auto* timer = qobject_cast<screens::StudyTimerScreen*>(stack->top());
  // An assertion and not an expectation, because the next line reads the timer through this
  // pointer.
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->session().startMinute, 1080);
  // Leaving the timer asks for confirmation, so the yes is queued before Escape is pressed. The
  // key goes to whichever widget has the focus, and a depth of 1 shows that the timer page is gone
  // again.
  ui::queueDialogAnswer(QVariant(true));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(stack->depth(), 1);
}

// The seed has no exams, so the deadline card and the strip are first built once exams are added
// to a dashboard already on screen. Widgets made that late could end up last in the layout or in
// the Tab order, which is what the checks on position and focus are for.
TEST(Dashboard, ExamsEnteredAfterTheStartBringTheDeadlinesBelowTheVelocityChart) {
  DashboardFixture f([](AppDatabase& db) { seedTerm(db); });
  ASSERT_EQ(f.find<QWidget>("deadlineCard"), nullptr);
  const std::int64_t course = f.state().courses()->front().id;
  f.state().addExam(makeExam(course, kDashboardToday + days{3}));
  f.state().addExam(makeExam(course, kDashboardToday + days{5}));
  const auto* deadline = f.find<DeadlineCard>("deadlineCard");
  ASSERT_NE(deadline, nullptr);
  EXPECT_TRUE(deadline->isVisible());
  // The nearest exam, three days away, takes the card. Only the one after it goes into the strip,
  // hence a single chip.
  EXPECT_EQ(deadline->daysText(), QStringLiteral("03"));
  const QWidget* strip = f.find<QWidget>("moreDeadlinesStrip");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->findChildren<ExamChip*>().size(), 1);
  // Under the chart, its label above it, however late it was built.
  QApplication::processEvents();
  // Global coordinates let widgets with different parents be compared by height on the screen.
  const auto top = [&](const char* name) { return f.find<QWidget>(name)->mapToGlobal(QPoint()).y(); };
  EXPECT_LT(top("velocityCard"), top("moreDeadlinesLabel"));
  EXPECT_LT(top("moreDeadlinesLabel"), top("moreDeadlinesStrip"));
  // Without a Done button the helper below would return false whatever the order, so its presence
  // is asserted first.
  ASSERT_NE(f.find<QWidget>("timelineDone"), nullptr);
  EXPECT_FALSE(tabReachesTheTimelineBeforeTheStrip(f));
}

// An exam today still counts as coming and takes the card with "00"; the other two go to the strip
// in order of date. The deletions at the end go through a copy of the exam list, because deleting
// changes the list held by the state.
TEST(Dashboard, DeadlineCardAndTheStripOfLaterExams) {
  DashboardFixture f([](AppDatabase& db) {
    const Term term = seedTerm(db);
    db.insertExam(makeExam(term.algebra, kDashboardToday));
    db.insertExam(makeExam(term.history, kDashboardToday + days{2}));
    db.insertExam(makeExam(term.algebra, kDashboardToday + days{10}));
  });
  const auto* deadline = f.find<DeadlineCard>("deadlineCard");
  EXPECT_TRUE(deadline->isVisible());
  EXPECT_EQ(deadline->daysText(), QStringLiteral("00"));
  EXPECT_EQ(deadline->unitText(), QStringLiteral("Today"));
  EXPECT_TRUE(deadline->lineText().startsWith(QStringLiteral("Linear Algebra • Final • ")));
  EXPECT_TRUE(f.find<QWidget>("moreDeadlinesStrip")->isVisible());
  const QList<ExamChip*> chips = f.find<QWidget>("moreDeadlinesStrip")->findChildren<ExamChip*>();
  ASSERT_EQ(chips.size(), 2);
  EXPECT_EQ(chips[0]->daysText(), QStringLiteral("in 2 d"));
  // Two days is within the urgent limit of three, so this chip takes the error colour. The one ten
  // days away takes its course's colour, index 4 from the seed.
  EXPECT_EQ(chips[0]->daysColor(), f.scope->theme().scheme.error);
  EXPECT_EQ(chips[1]->daysText(), QStringLiteral("in 10 d"));
  EXPECT_EQ(chips[1]->daysColor(), ui::courseColor(4));
  ASSERT_NE(f.find<QWidget>("timelineDone"), nullptr);
  EXPECT_FALSE(tabReachesTheTimelineBeforeTheStrip(f));

  // With one exam left there is no strip.
  for (const Exam& exam : std::vector<Exam>(*f.state().exams()))
    if (exam.date != kDashboardToday + days{10}) f.state().deleteExam(exam.id);
  // The exam that is left moves from the strip into the card. The strip and its label were built
  // earlier, so they are expected to be hidden here, not absent as on a dashboard that never had
  // exams.
  EXPECT_EQ(deadline->daysText(), QStringLiteral("10"));
  EXPECT_EQ(deadline->unitText(), QStringLiteral("Days left"));
  EXPECT_FALSE(f.find<QWidget>("moreDeadlinesStrip")->isVisible());
  EXPECT_FALSE(f.find<QWidget>("moreDeadlinesLabel")->isVisible());
}

}  // namespace
}  // namespace orvane
