// The course editor in the real window: its form, its working lists and how it saves and deletes.

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/course_edit_screen.h"
#include "screens/courses/editor_row.h"
#include "screens/courses/form_field.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "ui/dialog_seam.h"
#include "ui/message_bar.h"
#include "ui/page_stack.h"
#include "ui/picker_field.h"
#include "ui/window_fixture.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;
using testing::makeCourse;
using testing::makeExam;
using testing::makeMeeting;
using testing::makeTopic;
using testing::WindowFixture;

struct EditorFixture : WindowFixture {
  CourseEditScreen* open(std::optional<Course> course = std::nullopt) {
    auto* editor = new CourseEditScreen(*scope, std::move(course));
    window->pageStack()->push(editor);
    settle();
    return editor;
  }
  // Runs what is pending, closed pages and removed rows included, so that finding by name sees only
  // what is on show.
  static void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
  void type(const char* name, const QString& text) {
    QLineEdit* edit = field(name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  bool editorOpen() { return window->pageStack()->depth() > 1; }
  Course storedCourse() { return state().courses()->front(); }
  std::string databaseFile() { return (harness.dir.path() / "quessa.db").string(); }
};

QString errorUnder(QLineEdit* edit) {
  return qobject_cast<FormField*>(edit->parentWidget())->error();
}

TEST(CourseEditor, ANewCourseSavesItsDefaults) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  EXPECT_EQ(f.find<QPushButton>("saveCourse")->text(), QStringLiteral("Save course"));
  f.type("courseName", QStringLiteral("  Algebra "));
  editor->save();
  ASSERT_EQ(f.state().courses()->size(), 1u);
  const Course c = f.storedCourse();
  EXPECT_EQ(c.name, "Algebra");
  EXPECT_EQ(c.credits, 3);
  EXPECT_EQ(c.lecturesPerWeek, 2);
  EXPECT_EQ(c.weeklyLectureHours, 3);
  EXPECT_EQ(c.weeklyStudyHours, 6);
  EXPECT_EQ(c.colorIndex, 0);
  EXPECT_EQ(c.startDate, f.state().today());
  EXPECT_EQ(c.endDate, f.state().today() + days{112});
  EXPECT_TRUE(f.state().classMeetings()->empty());
  EXPECT_EQ(
      f.message(),
      QStringLiteral("Course added. Generate a plan from the Dashboard when you're done adding courses."));
  EXPECT_FALSE(f.editorOpen());
}

TEST(CourseEditor, FieldChecksShowUnderTheFieldsAndWriteNothing) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("credits", QStringLiteral("abc"));
  f.type("lecturesPerWeek", QStringLiteral("1.5"));
  f.type("lectureHours", QStringLiteral("0"));
  f.type("studyHours", QStringLiteral("-1"));
  QTest::keyClick(f.field("studyHours"), Qt::Key_Return);  // Enter saves from a field
  EXPECT_EQ(errorUnder(f.field("courseName")), QStringLiteral("Required"));
  EXPECT_EQ(errorUnder(f.field("credits")), QStringLiteral("Enter a number above 0"));
  EXPECT_EQ(errorUnder(f.field("lecturesPerWeek")), QStringLiteral("Whole number"));
  EXPECT_EQ(errorUnder(f.field("lectureHours")), QString());
  EXPECT_EQ(errorUnder(f.field("studyHours")), QStringLiteral("Enter a number above 0"));
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_TRUE(f.editorOpen());
  EXPECT_EQ(editor->focusWidget(), f.field("courseName"));
}

TEST(CourseEditor, TheEndBeforeTheStartIsRefusedInTheMessageBar) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("courseName", QStringLiteral("Algebra"));
  ui::queueDialogAnswer(QVariant(QDate(2026, 3, 1)));
  f.find<ui::DateField>("termEnds")->click();
  editor->save();
  EXPECT_EQ(f.message(), QStringLiteral("The end date is before the start date."));
  EXPECT_TRUE(f.state().courses()->empty());
}

TEST(CourseEditor, StudyHoursFollowTheCreditsUntilTouched) {
  EditorFixture f;
  f.open();
  f.type("credits", QStringLiteral("4"));
  EXPECT_EQ(f.field("studyHours")->text(), QStringLiteral("8"));
  f.type("studyHours", QStringLiteral("5"));
  f.type("credits", QStringLiteral("6"));
  EXPECT_EQ(f.field("studyHours")->text(), QStringLiteral("5"));
}

TEST(CourseEditor, AnExistingCourseKeepsItsStudyHoursAndShowsTheSpanishSeparatorOnce) {
  EditorFixture f;
  f.state().setLanguage("es");
  Course course = makeCourse("Álgebra");
  course.credits = 2.5;
  course.lecturesPerWeek = 0;
  course = f.state().addCourse(course);
  f.open(course);
  EXPECT_EQ(f.field("credits")->text(), QStringLiteral("2,5"));
  EXPECT_EQ(f.field("lecturesPerWeek")->text(), QStringLiteral("2"));
  f.type("credits", QStringLiteral("4"));
  EXPECT_EQ(f.field("studyHours")->text(), QStringLiteral("8"));  // the course's own 8, untouched
  f.state().setLanguage("en");                                    // a later change converts nothing
  EXPECT_EQ(f.field("credits")->text(), QStringLiteral("4"));
  f.type("credits", QStringLiteral(" 2.5 "));
  f.find<CourseEditScreen>("courseEditScreen")->save();
  EXPECT_EQ(f.storedCourse().credits, 2.5);
}

TEST(CourseEditor, UseAboveCopiesTheTimetableIntoTheLectureFields) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("lecturesPerWeek", QStringLiteral("2"));
  f.type("lectureHours", QStringLiteral("2"));
  ui::queueDialogAnswer(
      QVariant::fromValue(std::vector<ClassMeeting>{makeMeeting(0, 3, 600), makeMeeting(0, 1, 540)}));
  f.find<QPushButton>("addClass")->click();
  EXPECT_EQ(f.find<EditorRow>("meetingRow0")->title(), QStringLiteral("Monday • 9:00 AM–10:30 AM"));
  EXPECT_EQ(f.find<QLabel>("timetableSummary")->text(),
            QStringLiteral("Timetable adds up to 3 h a week across 2 classes."));
  auto* useAbove = f.find<QPushButton>("useAbove");
  EXPECT_FALSE(useAbove->isHidden());
  useAbove->click();
  EXPECT_EQ(f.field("lectureHours")->text(), QStringLiteral("3"));
  EXPECT_TRUE(useAbove->isHidden());
  EXPECT_EQ(editor->draft().meetings[1].weekday, 3);
}

TEST(CourseEditor, RemovedRecordsAreDeletedOnSaveAndKeptOnBack) {
  EditorFixture f;
  const Course course = f.state().addCourse(makeCourse("Algebra"));
  f.state().addExam(makeExam(course.id, local_days{2026y / 5 / 4}));
  f.state().addTopic(makeTopic(course.id, "Limits"));
  f.state().addClassMeeting(makeMeeting(course.id, 2, 600));

  f.open(course);
  EXPECT_EQ(f.find<EditorRow>("topicRow0")->subtitle(), QStringLiteral("Box 1 of 4"));
  f.find<EditorRow>("examRow0")->removeButton()->click();
  f.find<QToolButton>("editorBack")->click();
  f.settle();
  EXPECT_FALSE(f.editorOpen());
  EXPECT_EQ(f.state().exams()->size(), 1u);

  CourseEditScreen* editor = f.open(course);
  f.find<EditorRow>("examRow0")->removeButton()->click();
  f.settle();
  f.find<EditorRow>("topicRow0")->removeButton()->click();
  f.find<EditorRow>("meetingRow0")->removeButton()->click();
  f.settle();
  editor->save();
  EXPECT_TRUE(f.state().exams()->empty());
  EXPECT_TRUE(f.state().topics()->empty());
  EXPECT_TRUE(f.state().classMeetings()->empty());
  EXPECT_EQ(f.message(), QStringLiteral("Course updated. Regenerate the plan to apply changes."));
}

TEST(CourseEditor, TopicsAreTrimmedAndBlankOnesIgnored) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  ui::queueDialogAnswer(QVariant(QStringLiteral("  Integrals  ")));
  editor->addTopic();
  ui::queueDialogAnswer(QVariant(QStringLiteral("   ")));
  editor->addTopic();
  ASSERT_EQ(editor->draft().topics.size(), 1u);
  EXPECT_EQ(editor->draft().topics[0].name, "Integrals");
  EXPECT_TRUE(f.find<EditorRow>("topicRow0")->subtitle().isEmpty());  // not stored yet: no box line
}

TEST(CourseEditor, AMeetingEditedOntoTwoDaysUpdatesOneAndAddsOne) {
  EditorFixture f;
  const Course course = f.state().addCourse(makeCourse("Algebra"));
  const ClassMeeting stored = f.state().addClassMeeting(makeMeeting(course.id, 2, 600));
  CourseEditScreen* editor = f.open(course);
  ClassMeeting monday = stored;
  monday.weekday = 1;
  ClassMeeting wednesday = stored.withId(0);
  wednesday.weekday = 3;
  ui::queueDialogAnswer(QVariant::fromValue(std::vector<ClassMeeting>{monday, wednesday}));
  f.find<EditorRow>("meetingRow0")->activated();
  editor->save();
  const auto meetings = f.state().classMeetingsFor(course.id);
  ASSERT_EQ(meetings.size(), 2u);
  EXPECT_EQ(meetings[0].id, stored.id);
  EXPECT_EQ(meetings[0].weekday, 1);
  EXPECT_EQ(meetings[1].weekday, 3);
}

TEST(CourseEditor, DeleteAsksFirst) {
  EditorFixture f;
  const Course course = f.state().addCourse(makeCourse("Algebra"));
  f.open(course);
  ui::queueDialogAnswer(QVariant(false));
  f.find<QToolButton>("deleteCourse")->click();
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Delete course?")));
  EXPECT_EQ(f.state().courses()->size(), 1u);
  EXPECT_TRUE(f.editorOpen());
  ui::queueDialogAnswer(QVariant(true));
  f.find<QToolButton>("deleteCourse")->click();
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_FALSE(f.editorOpen());
  EXPECT_TRUE(f.message().isEmpty());
}

TEST(CourseEditor, ASaveThatFailsHalfwayIsRetriedWithoutDuplicates) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("courseName", QStringLiteral("Algebra"));
  ui::queueDialogAnswer(
      QVariant::fromValue(std::vector<ClassMeeting>{makeMeeting(0, 1, 540), makeMeeting(0, 3, 540)}));
  editor->editMeeting(std::nullopt);
  ui::queueDialogAnswer(QVariant(QVariantList{QStringLiteral("Midterm"), QDate(2026, 4, 20)}));
  editor->addExam();
  ui::queueDialogAnswer(QVariant(QStringLiteral("Vectors")));
  editor->addTopic();
  testing::runScript(
      f.databaseFile(),
      "CREATE TRIGGER refuse_exams BEFORE INSERT ON exams BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");

  editor->save();
  EXPECT_EQ(f.message(), QStringLiteral("Could not save: disk is full"));
  EXPECT_TRUE(f.editorOpen());
  EXPECT_FALSE(editor->isSaving());
  EXPECT_EQ(f.state().courses()->size(), 1u);
  EXPECT_EQ(f.state().classMeetings()->size(), 2u);
  EXPECT_TRUE(f.state().exams()->empty());

  testing::runScript(f.databaseFile(), "DROP TRIGGER refuse_exams;");
  f.closeMessages();
  editor->save();
  EXPECT_EQ(
      f.message(),
      QStringLiteral("Course added. Generate a plan from the Dashboard when you're done adding courses."));
  EXPECT_EQ(f.state().courses()->size(), 1u);
  EXPECT_EQ(f.state().classMeetings()->size(), 2u);
  EXPECT_EQ(f.state().exams()->size(), 1u);
  EXPECT_EQ(f.state().topics()->size(), 1u);
  const std::int64_t id = f.storedCourse().id;
  for (const ClassMeeting& m : *f.state().classMeetings()) EXPECT_EQ(m.courseId, id);
  EXPECT_EQ(f.state().exams()->front().courseId, id);
  for (const char* table : {"courses", "class_meetings", "exams", "topics"})
    EXPECT_EQ(
        testing::queryRows(f.databaseFile(), std::string("SELECT CAST(count(*) AS TEXT) FROM ") + table),
        std::vector<std::string>{table == std::string("class_meetings") ? "2" : "1"})
        << table;
}

}  // namespace
}  // namespace orvane::screens
