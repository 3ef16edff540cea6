// "Import classes from a calendar file…" in the course editor: the preview's choice put in place.

#include <gtest/gtest.h>

#include <fstream>

#include "screens/courses/course_edit_screen.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "ui/dialog_seam.h"
#include "ui/page_stack.h"
#include "ui/window_fixture.h"

namespace orvane::screens {
namespace {

using testing::makeCourse;

// Two weekly classes and an all-day exam. The first class falls on Monday 2 March 2026 from 10:00
// to 11:30, the second on the Tuesday after. Each title starts with the name of a course in the
// fixture, which is how an entry finds its course.
constexpr const char* kTimetable =
    "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\n"
    "BEGIN:VEVENT\nUID:a@test\nSUMMARY:Algebra – Tutorial\nLOCATION:Room 2\n"
    "DTSTART:20260302T100000\nDTEND:20260302T113000\nRRULE:FREQ=WEEKLY;COUNT=8\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:b@test\nSUMMARY:Physics lab\n"
    "DTSTART:20260303T140000\nDTEND:20260303T160000\nRRULE:FREQ=WEEKLY;COUNT=8\nEND:VEVENT\n"
    "BEGIN:VEVENT\nUID:c@test\nSUMMARY:Algebra exam\nDTSTART;VALUE=DATE:20260615\nEND:VEVENT\n"
    "END:VCALENDAR\n";

// Opens the editor on Algebra with Physics stored beside it, so an import can touch both the open
// draft and another course. The members are initialised before the constructor body runs, and dir
// must stay declared before file, whose path is built from it.
struct ImportFixture : testing::WindowFixture {
  ImportFixture() {
    algebra = state().addCourse(makeCourse("Algebra"));
    physics = state().addCourse(makeCourse("Physics"));
    std::ofstream(file) << kTimetable;
    editor = new CourseEditScreen(*scope, algebra);
    window->pageStack()->push(editor);
    QApplication::processEvents();
  }

  testing::TempDir dir;
  std::filesystem::path file = dir.path() / "timetable.ics";
  Course algebra, physics;
  CourseEditScreen* editor = nullptr;
};

TEST(TimetableImport, ClassesOfThisCourseGoToTheDraftAndThoseOfOthersAreAddedAtOnce) {
  ImportFixture f;
  // Answers are used in the order queued and must be there before the click: first the chosen
  // file, then the ticks in the preview.
  ui::queueDialogAnswer(QVariant(QString::fromStdString(f.file.string())));
  // Both classes ticked, and the exam too.
  ui::queueDialogAnswer(QVariant(QVariantList{QVariantList{0, 1}, QVariantList{0}}));
  f.click("importClasses");
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);

  ASSERT_EQ(f.editor->draft().meetings.size(), 1u);
  // Monday at 600 minutes is 10:00, and 11:30 less 10:00 is 90 minutes. The label is what remains
  // of the title once the course name and dash are taken off.
  const ClassMeeting& tutorial = f.editor->draft().meetings[0];
  EXPECT_EQ(tutorial.weekday, 1);
  EXPECT_EQ(tutorial.startMinute, 600);
  EXPECT_EQ(tutorial.durationMinutes, 90);
  EXPECT_EQ(tutorial.label, "Tutorial");
  EXPECT_EQ(tutorial.location, "Room 2");
  ASSERT_EQ(f.editor->draft().exams.size(), 1u);
  EXPECT_EQ(f.editor->draft().exams[0].name, "Algebra exam");
  // Not stored before the course is saved; the other course's class is.
  EXPECT_TRUE(f.state().classMeetingsFor(f.algebra.id).empty());
  const auto lab = f.state().classMeetingsFor(f.physics.id);
  ASSERT_EQ(lab.size(), 1u);
  EXPECT_EQ(lab[0].label, "lab");

  // The same file again: what is there already is not added twice.
  ui::queueDialogAnswer(QVariant(QString::fromStdString(f.file.string())));
  // Ticks both classes again, so the unchanged counts below come from recognising duplicates, in
  // the draft as well as in the stored course, and not from leaving them out.
  ui::queueDialogAnswer(QVariant(QVariantList{QVariantList{0, 1}, QVariantList{}}));
  f.click("importClasses");
  EXPECT_EQ(f.editor->draft().meetings.size(), 1u);
  EXPECT_EQ(f.state().classMeetingsFor(f.physics.id).size(), 1u);
}

TEST(TimetableImport, ADamagedFileIsReportedAndChangesNothing) {
  ImportFixture f;
  // Opening the file again empties it first, and the temporary stream closes at the end of the
  // statement, so the text is on disk before the click. The entry without a colon is the fourth
  // line, the number named in the message.
  std::ofstream(f.file)
      << "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nno colon\nEND:VEVENT\nEND:VCALENDAR\n";
  // Just one answer is queued, since a file that cannot be read must not lead to the preview.
  ui::queueDialogAnswer(QVariant(QString::fromStdString(f.file.string())));
  f.click("importClasses");
  EXPECT_EQ(f.takeMessage(), QStringLiteral("timetable.ics is damaged and could not be read (line 4)."));
  EXPECT_TRUE(f.editor->draft().meetings.empty());
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);
}

}  // namespace
}  // namespace orvane::screens
