// Exams and open tasks on the calendar: banners and markers in the time grid, marks on the month
// grid and rows in the day's list, named for screen readers, a task opening its editor.

#include <gtest/gtest.h>
#include <QLineEdit>

#include "calendar_fixture.h"
#include "screens/calendar/day_button.h"
#include "screens/calendar/day_mark.h"
#include "screens/calendar/day_strip_view.h"
#include "screens/calendar/month_view.h"
#include "screens/tasks/task_editor_dialog.h"
#include "support/modal_answer.h"
#include "ui/course_colors.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;
using screens::CalendarView;
using screens::DayMark;

// A midterm on Wednesday for Calculus II; on Thursday a Physics task due at 18:00, one without a
// course at 9:00 and one already done.
struct MarkedCalendar : CalendarFixture {
  explicit MarkedCalendar(int width = 1280) : CalendarFixture(width) {
    Exam midterm = makeExam(calculus, kWednesday);
    midterm.name = "Midterm";
    state().addExam(midterm);
    const LocalDateTime thursday{kWednesday + days{1}};
    state().addTask(makeTask("Lab report", thursday + 18h).withCourseId(physics));
    state().addTask(makeTask("Buy a calculator", thursday + 9h));
    state().addTask(makeTask("Done already", thursday + 12h).withCompletedAt(thursday));
    QApplication::processEvents();
  }

  std::vector<QString> names(const std::vector<DayMark*>& marks) {
    std::vector<QString> result;
    for (const DayMark* mark : marks) result.push_back(mark->accessibleName());
    return result;
  }
};

TEST(CalendarMarks, TheWeekShowsExamsAsBannersAndOpenTasksAtTheirTime) {
  MarkedCalendar f;
  const auto& banners = f.screen->timeGrid()->banners();
  ASSERT_EQ(banners.size(), 7u);
  EXPECT_EQ(f.names(banners[2]), std::vector<QString>{QStringLiteral("Midterm, Calculus II, exam")});
  EXPECT_TRUE(banners[2][0]->isVisible());
  EXPECT_TRUE(banners[3].empty());
  // The banner row sits over the day columns, in the header.
  EXPECT_LE(banners[2][0]->geometry().bottom(), f.gridColumn(kWednesday)->geometry().top());

  screens::DayColumn* thursday = f.gridColumn(kWednesday + days{1});
  EXPECT_EQ(f.names(thursday->taskMarks()),
            (std::vector<QString>{QStringLiteral("Buy a calculator, task due at 9:00 AM"),
                                  QStringLiteral("Lab report, task due at 6:00 PM")}));
  // Each marker is centred on its due time.
  const screens::MinuteScale scale = thursday->scale();
  EXPECT_NEAR(thursday->taskMarks()[1]->geometry().center().y(), scale.yOf(18 * 60), 2);

  // A task late in the evening grows the hours shown to hold its marker.
  EXPECT_EQ(f.screen->timeGrid()->window().end, 21 * 60);
  f.state().addTask(makeTask("Upload", LocalDateTime{kWednesday + days{2}} + 22h + 50min));
  EXPECT_EQ(f.screen->timeGrid()->window().end, 24 * 60);

  f.screen->toggleCourse(f.physics);
  EXPECT_TRUE(f.screen->timeGrid()->banners()[3].empty());
  EXPECT_EQ(f.gridColumn(kWednesday + days{1})->taskMarks().size(), 1u);
  f.screen->toggleCourse(f.calculus);
  EXPECT_TRUE(f.screen->timeGrid()->banners()[2].empty());
}

TEST(CalendarMarks, TheMonthMarksTheExamDayAndListsItsExamsAndTasks) {
  MarkedCalendar f;
  f.screen->switchView(CalendarView::month);
  screens::MonthView* month = f.screen->monthView();
  // March 2026 starts on a Sunday: the grid starts on Monday 23 February, Wednesday 11 is cell 16.
  const screens::DayButtonState& wednesday = month->cells()[16]->state();
  ASSERT_EQ(wednesday.exams.size(), 1u);
  EXPECT_EQ(wednesday.exams[0], ui::courseColor(4));
  EXPECT_TRUE(month->cells()[16]->accessibleName().contains(QStringLiteral("1 exam")));
  EXPECT_TRUE(month->cells()[17]->accessibleName().contains(QStringLiteral("2 tasks")));
  EXPECT_EQ(f.names(month->listMarks()), std::vector<QString>{QStringLiteral("Midterm, Calculus II, exam")});

  QTest::mouseClick(month->cells()[17], Qt::LeftButton);
  ASSERT_EQ(month->listMarks().size(), 2u);
  EXPECT_EQ(month->listMarks()[1]->titleText(), QStringLiteral("Lab report"));
  EXPECT_EQ(month->listMarks()[1]->detailText(), QStringLiteral("Physics · Task due 6:00 PM"));
}

TEST(CalendarMarks, ANarrowWeekBannersTheSelectedDayAndMarksItsTasks) {
  MarkedCalendar f(900);
  ASSERT_TRUE(f.screen->dayStripView()->isVisible());
  EXPECT_EQ(f.names(f.screen->dayStripView()->banners()),
            std::vector<QString>{QStringLiteral("Midterm, Calculus II, exam")});
  QTest::mouseClick(f.screen->dayStripView()->pills()[3], Qt::LeftButton);
  EXPECT_TRUE(f.screen->dayStripView()->banners().empty());
  EXPECT_EQ(f.screen->dayStripView()->timeline()->taskMarks().size(), 2u);
}

TEST(CalendarMarks, ATaskMarkerOpensTheTaskEditorOnEnterAndOnATap) {
  MarkedCalendar f;
  DayMark* marker = f.gridColumn(kWednesday + days{1})->taskMarks()[1];
  const auto opensLabReport = [](screens::TaskEditorDialog& editor) {
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("taskTitleInput"))->text(),
              QStringLiteral("Lab report"));
  };
  marker->setFocus();
  answerModal<screens::TaskEditorDialog>([&] { QTest::keyClick(marker, Qt::Key_Return); }, opensLabReport);
  answerModal<screens::TaskEditorDialog>([&] { QTest::mouseClick(marker, Qt::LeftButton); }, opensLabReport);
}

}  // namespace
}  // namespace orvane::testing
