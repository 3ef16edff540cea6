// The Progress page in the main window: its pictures follow the state, read to screen readers, and are
// reached with Tab and explored with the arrow keys; the outlooks on the page, the dashboard and the
// course cards.

#include <gtest/gtest.h>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>

#include "screens/courses/course_card.h"
#include "screens/dashboard/deadline_card.h"
#include "screens/progress/coming_days_chart.h"
#include "screens/progress/course_weeks_chart.h"
#include "screens/progress/exam_outlook_row.h"
#include "screens/progress/exam_outlook_view.h"
#include "screens/progress/progress_screen.h"
#include "screens/progress/recall_chart.h"
#include "screens/progress/study_heatmap_chart.h"
#include "support/records.h"
#include "ui/window_fixture.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;
using screens::progress::ProgressChart;
using screens::progress::ProgressScreen;

// The tests count from this day as the application's today: the heatmap, for instance, is expected
// to start on Wed, Mar 11.
const CalendarDay kWednesday = local_days{2026y / 3 / 11};

// Calculus II, 7 hours a week, with its midterm next Tuesday: 50 minutes done yesterday, two planned
// sessions of 60 minutes before the exam, one topic of two reviewed into box 3.
void seedTerm(StateHarness& harness) {
  Course course = makeCourse("Calculus II");
  // Seven hours a week are 60 minutes a day, so the six days up to the exam need 360 minutes, the
  // 6 h in the outlook texts.
  course.weeklyStudyHours = 7;
  course.startDate = local_days{2026y / 1 / 5};
  course.endDate = local_days{2026y / 6 / 30};
  const std::int64_t id = harness.state->addCourse(course).id;
  Exam midterm = makeExam(id, kWednesday + days{6});
  midterm.name = "Midterm";
  harness.state->addExam(midterm);
  // One topic in box 3 and one left as the helper makes it give the "1 of 2 topics" expected
  // below.
  harness.state->addTopic(makeTopic(id, "Limits").withBox(3));
  harness.state->addTopic(makeTopic(id, "Series"));
  // This session keeps the helper's default length, which the tests expect as 50 minutes, or 0.8
  // h; the two planned ones are set to 60.
  StudySession yesterday =
      makeSession(id, kWednesday - days{1}, 600, SessionStatus::done).withSelfAssessment(4);
  StudySession today = makeSession(id, kWednesday, 1020);
  today.durationMinutes = 60;
  StudySession friday = makeSession(id, kWednesday + days{2}, 1020);
  friday.durationMinutes = 60;
  harness.db->insertSessions({yesterday, today, friday});
  // The sessions went straight into the database, past the state, so the state has to load again
  // before the pages can show them.
  harness.state->load();
}

struct ProgressFixture : WindowFixture {
  // The seed is handed to the base class along with the start page, so the page can be looked up
  // as soon as the base is built. The pointer is only borrowed from the window, and it is null if
  // no such page exists, which the first test checks.
  ProgressFixture() : WindowFixture(WindowOptions{.page = ui::Destination::progress, .seed = seedTerm}) {
    page = window->findChild<ProgressScreen*>();
  }
  ProgressScreen* page = nullptr;
};

TEST(ProgressScreen, IsTheSixthDestinationAndReadsItsPicturesToScreenReaders) {
  ProgressFixture f;
  ASSERT_TRUE(f.page && f.page->isVisible());
  EXPECT_EQ(f.shell().pages()->accessibleName(), QStringLiteral("Progress"));
  const std::vector<std::pair<ProgressChart*, QString>> charts{
      {f.page->heatmap(), QStringLiteral("Study minutes per day")},
      {f.page->courseWeeks(), QStringLiteral("Hours per course and week")},
      {f.page->recall(), QStringLiteral("Recall and review boxes per week")},
      {f.page->coming(), QStringLiteral("The next 14 days")}};
  // Only the start of the name is compared, because a chart adds its current value after the
  // title, as the keyboard test below shows.
  for (const auto& [chart, title] : charts) {
    EXPECT_TRUE(chart->accessibleName().startsWith(title)) << chart->accessibleName().toStdString();
    EXPECT_FALSE(chart->accessibleDescription().isEmpty());
  }
  // Today's session is only planned, so the streak is the one day that ended yesterday. 50 minutes
  // are 0.83 h, shown as 0.8.
  EXPECT_TRUE(f.page->heatmap()->accessibleDescription().startsWith(
      QStringLiteral("1 days studied, 0.8 h in all; a streak of 1 days. Tue, Mar 10: 50 min studied.")));
  EXPECT_TRUE(
      f.page->coming()->accessibleDescription().contains(QStringLiteral("Fri, Mar 13: 60 min planned")));

  // 60 of the 360 minutes of six days, one of the two topics: at risk.
  ASSERT_EQ(f.page->outlookRows().size(), 1u);
  // The 2 h planned are the two 60-minute sessions of today and Friday; yesterday's 50 minutes are
  // not among them.
  const screens::progress::ExamOutlookView* outlook = f.page->outlookRows()[0]->view();
  EXPECT_EQ(outlook->wordText(), QStringLiteral("At risk"));
  EXPECT_EQ(outlook->numbersText(), QStringLiteral("2 of 6 h planned · 1 of 2 topics"));
  EXPECT_EQ(outlook->adviceText(), QStringLiteral("Add study time before Mar 17, then Generate Plan."));
  EXPECT_TRUE(f.page->outlookRows()[0]->accessibleName().startsWith(
      QStringLiteral("Midterm, Calculus II · Tue, Mar 17, At risk")));
}

TEST(ProgressScreen, TabReachesEachPictureAndTheArrowsMoveItsValue) {
  ProgressFixture f;
  std::vector<QWidget*> reached;
  // Focus starts on the only outlook row, so the next Tab must enter the first picture. Each key
  // goes to whichever widget has focus by then, so the loop follows the real tab order, and one
  // Tab per picture shows that each is a single stop.
  f.page->outlookRows()[0]->setFocus();
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(reached, (std::vector<QWidget*>{f.page->heatmap(), f.page->courseWeeks(), f.page->recall(),
                                            f.page->coming()}));

  // The heatmap starts on today; up is the day before, left the week before.
  ProgressChart* heatmap = f.page->heatmap();
  heatmap->setFocus();
  EXPECT_EQ(heatmap->currentValue(), QStringLiteral("Wed, Mar 11: 0 min studied"));
  QTest::keyClick(heatmap, Qt::Key_Up);
  EXPECT_EQ(heatmap->currentValue(), QStringLiteral("Tue, Mar 10: 50 min studied"));
  // The accessible name carries the current value, so a screen reader can tell it after each move.
  EXPECT_EQ(heatmap->accessibleName(), QStringLiteral("Study minutes per day: Tue, Mar 10: 50 min studied"));
  // Left goes back seven days, from Mar 10 to Mar 3, keeping the weekday.
  QTest::keyClick(heatmap, Qt::Key_Left);
  EXPECT_EQ(heatmap->currentValue(), QStringLiteral("Tue, Mar 3: 0 min studied"));

  // The course weeks start on this week; right stays in the course's row.
  ProgressChart* weeks = f.page->courseWeeks();
  weeks->setFocus();
  // Only the 50 minutes done count towards the 7 weekly hours; today's planned hour does not.
  EXPECT_EQ(weeks->currentValue(), QStringLiteral("Calculus II, Week of Mar 9: 0.8 of 7 h"));
  // This week is the last one in the row, so Right must leave the value as it is.
  QTest::keyClick(weeks, Qt::Key_Right);
  EXPECT_EQ(weeks->currentValue(), QStringLiteral("Calculus II, Week of Mar 9: 0.8 of 7 h"));
  QTest::keyClick(weeks, Qt::Key_Left);
  EXPECT_EQ(weeks->currentValue(), QStringLiteral("Calculus II, Week of Mar 2: 0 of 7 h"));

  // The pointer picks too: the first cell is the Monday the term starts.
  const QPointF at(38, 22);
  // No button is held, so hovering alone must pick the cell. The position is in the chart's own
  // coordinates, with the global one derived from it.
  QMouseEvent move(QEvent::MouseMove, at, heatmap->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(heatmap, &move);
  EXPECT_EQ(heatmap->currentValue(), QStringLiteral("Mon, Jan 5: 0 min studied"));

  ProgressChart* coming = f.page->coming();
  coming->setFocus();
  // The 14 days begin with today, so the last is Mar 11 plus 13 days, Mar 24.
  QTest::keyClick(coming, Qt::Key_End);
  EXPECT_EQ(coming->currentValue(), QStringLiteral("Tue, Mar 24: 0 min planned, 0 reviews due"));
}

TEST(ProgressScreen, FollowsAChangeWhileShownAndAfterComingBack) {
  ProgressFixture f;
  // Only one session is seeded for this day, the 60 minutes at 17:00, so the first one found is
  // the one to mark.
  const std::int64_t today = f.state().sessionsOn(LocalDateTime{kWednesday}).front().id;
  f.state().markDone(today, 5);
  f.page->heatmap()->setFocus();
  EXPECT_EQ(f.page->heatmap()->currentValue(), QStringLiteral("Wed, Mar 11: 60 min studied"));
  // Marking today's session done moves it to the studied minutes, yet the outlook still counts it:
  // the total stays at 2 h.
  EXPECT_EQ(f.page->outlookRows()[0]->view()->numbersText(),
            QStringLiteral("2 of 6 h planned · 1 of 2 topics"));

  // The exam is replaced while another page is shown, so the row must be brought up to date on
  // return. The old exam is deleted first, which keeps the count at one row.
  f.shell().select(ui::Destination::dashboard);
  const std::int64_t course = f.state().courses()->front().id;
  f.state().deleteExam(f.state().exams()->front().id);
  f.state().addExam(makeExam(course, kWednesday + days{2}));
  f.shell().select(ui::Destination::progress);
  ASSERT_EQ(f.page->outlookRows().size(), 1u);
  // The new exam is two days away and needs 2 × 60 minutes. Friday's session now falls on the exam
  // day itself and no longer counts, which leaves today's 1 h.
  EXPECT_EQ(f.page->outlookRows()[0]->view()->numbersText(),
            QStringLiteral("1 of 2 h planned · 1 of 2 topics"));
}

TEST(ExamOutlook, TheDeadlineCardAndTheCourseCardTellIt) {
  // No page is named here, so the window opens on its default one, where the deadline card is
  // looked up.
  WindowFixture f(WindowOptions{.seed = seedTerm});
  const auto* deadline = f.find<screens::dashboard::DeadlineCard>("deadlineCard");
  ASSERT_TRUE(deadline);
  EXPECT_EQ(deadline->outlook()->wordText(), QStringLiteral("At risk"));
  EXPECT_EQ(deadline->outlook()->numbersText(), QStringLiteral("2 of 6 h planned · 1 of 2 topics"));

  // The language changes while the window is open, so the course card must come up in Spanish
  // without a new window.
  f.state().setLanguage("es");
  f.shell().select(ui::Destination::courses);
  const auto* card = f.find<screens::CourseCard>("courseCard");
  ASSERT_TRUE(card && card->outlook());
  EXPECT_EQ(card->outlook()->wordText(), QStringLiteral("En riesgo"));
  EXPECT_EQ(card->outlook()->adviceText(),
            QStringLiteral("Añade tiempo de estudio antes del 17 mar y luego pulsa «Generar plan»."));
  EXPECT_TRUE(card->accessibleName().contains(QStringLiteral("En riesgo. 2 de 6 h planificadas")));
}

}  // namespace
}  // namespace orvane::testing
