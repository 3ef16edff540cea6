// The Courses destination: its guide, its cards and the way into the editor.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "screens/courses/course_card.h"
#include "screens/courses/course_edit_screen.h"
#include "screens/courses/courses_screen.h"
#include "screens/shell/home_shell.h"
#include "support/records.h"
#include "ui/page_stack.h"
#include "ui/window_fixture.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;
using testing::WindowFixture;

// Runs pending events after the switch so that work queued by the selection is done before the
// page is looked up. The cast gives null when the page is not a CoursesScreen.
CoursesScreen* showCourses(WindowFixture& f) {
  f.shell().select(ui::Destination::courses);
  QApplication::processEvents();
  return qobject_cast<CoursesScreen*>(f.shell().page(ui::Destination::courses));
}

TEST(CourseList, GuideWhenEmptyAndAddOpensANewCourse) {
  WindowFixture f;
  CoursesScreen* screen = showCourses(f);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->cards().empty());
  f.find<QPushButton>("addCourse")->click();
  auto* stack = f.window->pageStack();
  // Depth 2 is the first page plus the editor pushed by the click; asserting it first keeps top()
  // from being searched on the wrong page.
  ASSERT_EQ(stack->depth(), 2);
  EXPECT_EQ(stack->top()->findChild<QLabel*>(QStringLiteral("editorTitle"))->text(),
            QStringLiteral("Add course"));
}

TEST(CourseList, CardsTellDetailsAndTheNextExam) {
  WindowFixture f;
  Course course = testing::makeCourse("algebra");
  course.credits = 6;
  course.weeklyLectureHours = 3;
  course.weeklyStudyHours = 4.5;
  course.startDate = local_days{2026y / 2 / 2};
  course.endDate = local_days{2026y / 6 / 26};
  // Takes back the stored record because the topic and exam below need its id to belong to this
  // course.
  course = f.state().addCourse(course);
  f.state().addTopic(testing::makeTopic(course.id, "Limits"));
  f.state().addExam(Exam{0, course.id, "Midterm", f.state().today() + days{1}});
  CoursesScreen* screen = showCourses(f);
  ASSERT_EQ(screen->cards().size(), 1u);
  const CourseCard* card = screen->cards()[0];
  EXPECT_EQ(card->detailsText(), QStringLiteral("6 credits • 3 h lectures • 4.5 h study/week • 1 topic"));
  EXPECT_EQ(card->examText(), QStringLiteral("Midterm: Thu, Mar 12 (1 day)"));
  // The card pointer was taken before this exam existed, so the same card has to refresh in place.
  // Today's exam comes before tomorrow's "Midterm", and zero days takes the plural.
  f.state().addExam(Exam{0, course.id, "Quiz", f.state().today()});
  EXPECT_EQ(card->examText(), QStringLiteral("Quiz: Wed, Mar 11 (0 days)"));
  // The cast is needed because keyClick takes a non-const widget and card points to const.
  QTest::keyClick(const_cast<CourseCard*>(card), Qt::Key_Return);
  auto* editor = qobject_cast<CourseEditScreen*>(f.window->pageStack()->top());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->draft().exams.size(), 2u);
}

}  // namespace
}  // namespace orvane::screens
