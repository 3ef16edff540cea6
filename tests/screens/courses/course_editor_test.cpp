// The course editor in the real window: its form, its working lists and how it saves and deletes.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include "screens/courses/changed_elsewhere_dialog.h"
#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/course_edit_screen.h"
#include "screens/courses/editor_row.h"
#include "screens/courses/form_field.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "ui/announcement.h"
#include "ui/app_services.h"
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

// Runs the course editor as a page pushed on the window's stack, typing into its fields and
// clicking its buttons by object name. Edits gather in the editor's draft, and the tests check
// that state and database change on a save or a confirmed delete but not on a refused save or a
// discard. Dialogs are answered from a queue filled beforehand, so the answer has to be queued
// before the action that asks. Pages and rows go away through deferred deletion, which is why
// settle() runs before a test looks for what is left. Some tests go to the database file directly,
// to make a write fail or to replace a course behind the open editor.
struct EditorFixture : WindowFixture {
  using WindowFixture::WindowFixture;

  // Without a course the editor starts a new one. The returned pointer is good until the page is
  // closed and settle() has run.
  CourseEditScreen* open(std::optional<Course> course = std::nullopt) {
    auto* editor = new CourseEditScreen(*scope, std::move(course));
    window->pageStack()->push(editor);
    settle();
    return editor;
  }
  // Runs what is pending, closed pages and removed rows included, so that finding by name sees only
  // what is on show.
  static void settle() {
    // Pending events go first because they may themselves schedule deletions. processEvents() does
    // not deliver deletions scheduled at this level, so the next call asks for them by type.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
  // Selecting the old text first makes the typed text replace it. The keys arrive one at a time,
  // so the editor sees each change as it would from a user.
  void type(const char* name, const QString& text) {
    QLineEdit* edit = field(name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // The shell is the bottom page, so a depth of 1 means that no editor lies on top of it.
  bool editorOpen() { return window->pageStack()->depth() > 1; }
  // The name field with the keyboard focus, in the window in front: where a key press goes.
  QLineEdit* focusedField() {
    window->activateWindow();
    // The result is dropped on purpose: if the window does not become active in time, the test
    // goes on and its own checks decide.
    static_cast<void>(QTest::qWaitForWindowActive(window.get()));
    field("courseName")->setFocus();
    return field("courseName");
  }
  Course storedCourse() { return state().courses()->front(); }
  // The path lets a test read or change the tables without going through the state that the window
  // shows.
  std::string databaseFile() { return (harness.dir.path() / "quessa.db").string(); }
};

// The edit must be a direct child of its FormField, because the cast looks just one parent up.
QString errorUnder(QLineEdit* edit) {
  return qobject_cast<FormField*>(edit->parentWidget())->error();
}

TEST(CourseEditor, AMessageNeverCoversSaveCourseScrolledIntoView) {
  // One wide and one narrow window, since the layout and the place of the message bar may differ
  // between them.
  for (const auto& [width, height] : {std::pair(1280, 800), std::pair(420, 860)}) {
    EditorFixture f(width, height);
    CourseEditScreen* editor = f.open();
    f.scope->services().showMessage(QStringLiteral("Course added. Add its classes, exams and topics next."));
    EditorFixture::settle();
    auto* save = f.find<QPushButton>("saveCourse");
    editor->findChild<QScrollArea*>()->ensureWidgetVisible(save);
    EditorFixture::settle();
    // The button lies inside the scroll area, so its own geometry is relative to another widget.
    // Mapping its corner to the window puts both rectangles in the same coordinates.
    const QRect onWindow(save->mapTo(f.window.get(), QPoint(0, 0)), save->size());
    EXPECT_FALSE(onWindow.intersects(f.window->messageBar()->geometry())) << width;
  }
}

TEST(CourseEditor, ANewCourseSavesItsDefaults) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  EXPECT_EQ(f.find<QPushButton>("saveCourse")->text(), QStringLiteral("Save course"));
  // The spaces around the name are there to be trimmed; the stored name has none.
  f.type("courseName", QStringLiteral("  Algebra "));
  editor->save();
  ASSERT_EQ(f.state().courses()->size(), 1u);
  const Course c = f.storedCourse();
  EXPECT_EQ(c.name, "Algebra");
  EXPECT_EQ(c.credits, 3);
  EXPECT_EQ(c.lecturesPerWeek, 2);
  EXPECT_EQ(c.weeklyLectureHours, 3);
  // Study hours start at twice the credits: 3 credits give 6 hours.
  EXPECT_EQ(c.weeklyStudyHours, 6);
  EXPECT_EQ(c.colorIndex, 0);
  EXPECT_EQ(c.startDate, f.state().today());
  // A new course runs for 112 days, which is 16 weeks from today.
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
  // Each field gets a value that tests a different rule: text that is no number, a fraction where
  // a whole number is needed, a zero and a negative number. The name stays empty.
  f.type("credits", QStringLiteral("abc"));
  f.type("lecturesPerWeek", QStringLiteral("1.5"));
  f.type("lectureHours", QStringLiteral("0"));
  f.type("studyHours", QStringLiteral("-1"));
  QTest::keyClick(f.field("studyHours"), Qt::Key_Return);  // Enter saves from a field
  EXPECT_EQ(errorUnder(f.field("courseName")), QStringLiteral("Required"));
  EXPECT_EQ(errorUnder(f.field("credits")), QStringLiteral("Enter a number above 0"));
  EXPECT_EQ(errorUnder(f.field("lecturesPerWeek")), QStringLiteral("Whole number"));
  // Zero lecture hours are accepted, unlike zero credits or study hours, so a course without
  // lectures can be saved.
  EXPECT_EQ(errorUnder(f.field("lectureHours")), QString());
  EXPECT_EQ(errorUnder(f.field("studyHours")), QStringLiteral("Enter a number above 0"));
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_TRUE(f.editorOpen());
  // The focus goes to the first field with an error. The name comes before the credits, although
  // Enter was pressed in the study hours.
  EXPECT_EQ(editor->focusWidget(), f.field("courseName"));
}

TEST(CourseEditor, AFieldErrorIsAnnouncedAsItAppearsAndDescribesItsField) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  editor->save();
  // The error has to reach a screen reader twice: spoken when it appears, and as the field's
  // description for whoever comes back to it.
  EXPECT_EQ(ui::lastAnnouncement(), QStringLiteral("Required"));
  EXPECT_EQ(f.field("courseName")->accessibleDescription(), QStringLiteral("Required"));
  f.type("courseName", QStringLiteral("Algebra"));
  f.type("studyHours", QStringLiteral("0"));
  editor->save();
  EXPECT_EQ(ui::lastAnnouncement(), QStringLiteral("Enter a number above 0"));
  // Once the name is filled in, its old error must not stay behind in the description.
  EXPECT_TRUE(f.field("courseName")->accessibleDescription().isEmpty());
  EXPECT_EQ(f.field("studyHours")->accessibleDescription(), QStringLiteral("Enter a number above 0"));
}

TEST(CourseEditor, AnOnlineClassReadsInTheLanguageInEffect) {
  for (const bool spanish : {false, true}) {
    EditorFixture f;
    if (spanish) f.state().setLanguage("es");
    const Course course = f.state().addCourse(makeCourse("Algebra"));
    ClassMeeting online = makeMeeting(course.id, 2, 600);
    online.label = "Lab";
    // This class carries a link, and its row names it as online after the label, in the language
    // set before the editor opened.
    online.link = "https://meet.example.com/x";
    f.state().addClassMeeting(online);
    f.open(course);
    EXPECT_EQ(f.find<EditorRow>("meetingRow0")->subtitle(),
              spanish ? QStringLiteral("Lab • En línea") : QStringLiteral("Lab • Online"));
  }
}

TEST(CourseEditor, AnOpenEditorTakesANewThemesColours) {
  EditorFixture f;
  f.state().setThemeMode(ThemeMode::light);
  const Course course = f.state().addCourse(makeCourse("Algebra"));
  f.state().addTopic(makeTopic(course.id, "Limits"));
  f.open(course);
  auto* hint = f.find<QLabel>("studyHint");
  // Reads the colour the label paints its text with, whichever palette role it uses.
  const auto colour = [](QWidget* label) { return label->palette().color(label->foregroundRole()); };
  // QIcon has no comparison of its own, so icons are drawn at 24 by 24 and compared as images.
  const auto iconImage = [](QAbstractButton* button) { return button->icon().pixmap(24, 24).toImage(); };
  const QImage lightBack = iconImage(f.find<QToolButton>("editorBack"));
  const QImage lightAdd = iconImage(f.find<QPushButton>("addTopic"));
  const QImage lightRemove = iconImage(f.find<EditorRow>("topicRow0")->removeButton());
  EXPECT_EQ(colour(hint), f.scope->theme().scheme.onSurfaceVariant);

  f.state().setThemeMode(ThemeMode::dark);
  EditorFixture::settle();
  // Stops here if the theme did not change, since the colour check below would also pass with the
  // old theme still in effect.
  ASSERT_EQ(f.scope->theme().brightness, ui::Brightness::dark);
  EXPECT_EQ(colour(hint), f.scope->theme().scheme.onSurfaceVariant);
  // Icons are drawn only where the set-up script fetched them.
  if (!QFile::exists(QStringLiteral(":/icons/outlined/arrow_back.svg"))) return;
  // The same editor has stayed open, so a difference means that its buttons were given new icons
  // in place.
  EXPECT_NE(iconImage(f.find<QToolButton>("editorBack")), lightBack);
  EXPECT_NE(iconImage(f.find<QPushButton>("addTopic")), lightAdd);
  EXPECT_NE(iconImage(f.find<EditorRow>("topicRow0")->removeButton()), lightRemove);
}

TEST(CourseEditor, ANarrowWindowHoldsTheWholeFormInBothLanguages) {
  for (const bool spanish : {false, true}) {
    EditorFixture f(420, 860);
    if (spanish) f.state().setLanguage("es");
    CourseEditScreen* editor = f.open();
    EditorFixture::settle();
    auto* scroll = editor->findChild<QScrollArea*>();
    // The form is no wider than the view onto it, so nothing has to be scrolled sideways to be
    // reached.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << spanish;
    auto* add = f.find<QPushButton>("addClass");
    auto* import = f.find<QPushButton>("importClasses");
    EXPECT_GT(import->mapTo(editor, QPoint()).y(), add->mapTo(editor, QPoint()).y()) << "one under the other";
    // A button narrower than its size hint would cut off its text, and the Spanish text has a
    // different length.
    EXPECT_GE(import->width(), import->sizeHint().width()) << spanish;
    // The lecture hours go under the other two class fields.
    EXPECT_GT(f.field("lectureHours")->mapTo(editor, QPoint()).y(),
              f.field("credits")->mapTo(editor, QPoint()).y());
  }
}

TEST(CourseEditor, TheEndBeforeTheStartIsRefusedInTheMessageBar) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("courseName", QStringLiteral("Algebra"));
  // Takes the place of a day picked in the calendar. The start date keeps its default, the state's
  // today, which must be later than 1 March 2026 for the save to be refused.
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
  // 4 credits times 2 gives 8 hours, filled in while nobody has typed in the study hours.
  EXPECT_EQ(f.field("studyHours")->text(), QStringLiteral("8"));
  f.type("studyHours", QStringLiteral("5"));
  f.type("credits", QStringLiteral("6"));
  // 6 credits would give 12, but the 5 typed by hand stays.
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
  // Spanish writes the stored 2.5 with a comma, and no second separator may be added when the
  // field is filled.
  EXPECT_EQ(f.field("credits")->text(), QStringLiteral("2,5"));
  // A stored 0 lectures per week is not shown as 0: the field falls back to 2, the same as for a
  // new course.
  EXPECT_EQ(f.field("lecturesPerWeek")->text(), QStringLiteral("2"));
  f.type("credits", QStringLiteral("4"));
  EXPECT_EQ(f.field("studyHours")->text(), QStringLiteral("8"));  // the course's own 8, untouched
  f.state().setLanguage("en");                                    // a later change converts nothing
  EXPECT_EQ(f.field("credits")->text(), QStringLiteral("4"));
  // With English in effect the point is the decimal separator, and the spaces around the number
  // are ignored on save.
  f.type("credits", QStringLiteral(" 2.5 "));
  f.find<CourseEditScreen>("courseEditScreen")->save();
  EXPECT_EQ(f.storedCourse().credits, 2.5);
}

TEST(CourseEditor, UseAboveCopiesTheTimetableIntoTheLectureFields) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("lecturesPerWeek", QStringLiteral("2"));
  f.type("lectureHours", QStringLiteral("2"));
  // The class dialog hands back a list, here with Wednesday before Monday. The course id is 0
  // because the course is not stored yet.
  ui::queueDialogAnswer(
      QVariant::fromValue(std::vector<ClassMeeting>{makeMeeting(0, 3, 600), makeMeeting(0, 1, 540)}));
  f.find<QPushButton>("addClass")->click();
  // The rows are sorted by weekday, so Monday comes first although it was second in the list. It
  // starts at minute 540, which is 9:00.
  EXPECT_EQ(f.find<EditorRow>("meetingRow0")->title(), QStringLiteral("Monday • 9:00 AM–10:30 AM"));
  // Two classes of 90 minutes make 180 minutes, or 3 hours a week.
  EXPECT_EQ(f.find<QLabel>("timetableSummary")->text(),
            QStringLiteral("Timetable adds up to 3 h a week across 2 classes."));
  auto* useAbove = f.find<QPushButton>("useAbove");
  // The button is offered because the typed 2 hours differ from the 3 in the timetable; once the
  // field holds 3 there is nothing left to copy.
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
  // Removing a row changes just the working list. Leaving with the changes discarded must
  // therefore find the exam still stored.
  f.find<EditorRow>("examRow0")->removeButton()->click();
  ui::queueDialogAnswer(QVariant(true));  // Discard changes
  f.find<QToolButton>("editorBack")->click();
  f.settle();
  EXPECT_FALSE(f.editorOpen());
  EXPECT_EQ(f.state().exams()->size(), 1u);

  CourseEditScreen* editor = f.open(course);
  f.find<EditorRow>("examRow0")->removeButton()->click();
  // Lets the removed row be deleted before the next one is looked up by name.
  f.settle();
  f.find<EditorRow>("topicRow0")->removeButton()->click();
  f.find<EditorRow>("meetingRow0")->removeButton()->click();
  f.settle();
  // The save is what deletes the three records, each of a different kind, that were taken off the
  // lists.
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
  // Nothing is left of this name after trimming, so no topic is added and the draft stays at one.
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
  // An id of 0 marks a class not stored yet. Monday keeps the stored id, so the save updates that
  // row and inserts Wednesday as a new one.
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
  // The first answer refuses, and both the course and the editor must still be there before the
  // second try confirms.
  ui::queueDialogAnswer(QVariant(false));
  f.find<QToolButton>("deleteCourse")->click();
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Delete course?")));
  EXPECT_EQ(f.state().courses()->size(), 1u);
  EXPECT_TRUE(f.editorOpen());
  ui::queueDialogAnswer(QVariant(true));
  f.find<QToolButton>("deleteCourse")->click();
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_FALSE(f.editorOpen());
  EXPECT_EQ(f.message(), QStringLiteral("Course deleted"));
  // The editor is closed by now, yet the message's button still brings the deleted course back.
  QTest::mouseClick(f.find<QPushButton>("messageBarUndo"), Qt::LeftButton);
  EXPECT_EQ(f.state().courses()->size(), 1u);
}

TEST(CourseEditor, AFailedSaveWritesNothingAndARetryWritesItOnce) {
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
  // The trigger makes the database refuse an exam in the middle of a save that also holds a
  // course, classes and a topic. Its text comes back as the reason in the message.
  testing::runScript(
      f.databaseFile(),
      "CREATE TRIGGER refuse_exams BEFORE INSERT ON exams BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");

  editor->save();
  EXPECT_EQ(f.message(), QStringLiteral("Could not save: disk is full"));
  EXPECT_TRUE(f.editorOpen());
  // The editor has to leave its saving state after a failure, or the retry below could not start.
  EXPECT_FALSE(editor->isSaving());
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_TRUE(f.state().classMeetings()->empty());
  // The table is read from the file as well, because the state alone would not show a course row
  // left behind by a half-finished save.
  EXPECT_EQ(testing::queryRows(f.databaseFile(), "SELECT CAST(count(*) AS TEXT) FROM courses"),
            std::vector<std::string>{"0"});

  // With the trigger gone the same editor saves again, from the draft it kept through the failure.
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
  // The classes were drafted with course id 0 and must have taken the id that the course got when
  // it was stored.
  for (const ClassMeeting& m : *f.state().classMeetings()) EXPECT_EQ(m.courseId, id);
  EXPECT_EQ(f.state().exams()->front().courseId, id);
  // Counting rows shows that the failed attempt left nothing for the retry to double: one of each,
  // and the two classes that were drafted.
  for (const char* table : {"courses", "class_meetings", "exams", "topics"})
    EXPECT_EQ(
        testing::queryRows(f.databaseFile(), std::string("SELECT CAST(count(*) AS TEXT) FROM ") + table),
        std::vector<std::string>{table == std::string("class_meetings") ? "2" : "1"})
        << table;
}

const QString kChangedElsewhere = QStringLiteral("This course was changed elsewhere");

TEST(CourseEditor, ACourseReplacedElsewhereIsNotWrittenOverAndItsDraftIsKept) {
  EditorFixture f;
  const Course course = f.state().addCourse(makeCourse("Algebra"));
  f.state().addTopic(makeTopic(course.id, "Limits"));
  CourseEditScreen* editor = f.open(course);
  f.type("courseName", QStringLiteral("Linear Algebra"));
  // An import from the companion reuses the course's id for another course.
  AppDatabase::open(f.harness.dir.path())->replaceAll({makeCourse("History", course.id)}, {}, {}, {});

  // The question offers more than yes or no, so the answer is the chosen value as an integer.
  ui::queueDialogAnswer(QVariant(static_cast<int>(ChangedElsewhereChoice::keepEditing)));
  editor->save();
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(kChangedElsewhere + QLatin1Char('\n')));
  EXPECT_TRUE(f.editorOpen());
  EXPECT_FALSE(editor->isSaving());
  EXPECT_EQ(f.field("courseName")->text(), QStringLiteral("Linear Algebra"));
  // The course that took the id is untouched, so the save stopped before it wrote anything.
  EXPECT_EQ(testing::queryRows(f.databaseFile(), "SELECT name FROM courses"),
            std::vector<std::string>{"History"});

  // Saved as a course of its own, with the draft's topic, beside the course that took the id.
  ui::queueDialogAnswer(QVariant(static_cast<int>(ChangedElsewhereChoice::saveAsNew)));
  editor->save();
  f.settle();
  EXPECT_FALSE(f.editorOpen());
  EXPECT_EQ(testing::queryRows(f.databaseFile(), "SELECT name FROM courses ORDER BY id"),
            (std::vector<std::string>{"History", "Linear Algebra"}));
  // Looked up by name because the new id is not known beforehand; the next checks need it to
  // differ from the old one.
  const auto saved = std::find_if(f.state().courses()->begin(), f.state().courses()->end(),
                                  [](const Course& c) { return c.name == "Linear Algebra"; });
  ASSERT_NE(saved, f.state().courses()->end());
  EXPECT_NE(saved->id, course.id);
  // The replacement emptied the topics table too, so this topic can only have come from the
  // editor's draft.
  EXPECT_EQ(testing::queryRows(f.databaseFile(),
                               "SELECT name FROM topics WHERE course_id = " + std::to_string(saved->id)),
            std::vector<std::string>{"Limits"});
}

TEST(CourseEditor, ACourseDeletedElsewhereCanBeDiscarded) {
  EditorFixture f;
  f.state().setLanguage("es");
  const Course course = f.state().addCourse(makeCourse("Algebra"));
  CourseEditScreen* editor = f.open(course);
  f.type("courseName", QStringLiteral("Álgebra lineal"));
  // Empty lists remove the course from the database while the editor still shows it.
  AppDatabase::open(f.harness.dir.path())->replaceAll({}, {}, {}, {});

  ui::queueDialogAnswer(QVariant(static_cast<int>(ChangedElsewhereChoice::discard)));
  editor->save();
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Esta asignatura se cambió en otro lugar\n")));
  f.settle();
  EXPECT_FALSE(f.editorOpen());
  EXPECT_EQ(testing::queryRows(f.databaseFile(), "SELECT CAST(count(*) AS TEXT) FROM courses"),
            std::vector<std::string>{"0"});
}

// The ways out of the editor a user takes; closing the window takes the window with it.
struct ExitPath {
  // Names the way out in a failure message, since the tests run through all of them in a loop.
  const char* what;
  std::function<void(EditorFixture&)> take;
  // Tells left() which sign to look for: a hidden window, or an editor gone from the page stack.
  bool closesWindow = false;
};

const std::vector<ExitPath>& exitPaths() {
  static const std::vector<ExitPath> paths{
      {"back arrow", [](EditorFixture& f) { f.find<QToolButton>("editorBack")->click(); }},
      {"Esc", [](EditorFixture& f) { QTest::keyClick(f.focusedField(), Qt::Key_Escape); }},
      {"Alt+Left",
       [](EditorFixture& f) { QTest::keyClick(f.focusedField(), Qt::Key_Left, Qt::AltModifier); }},
      {"closing the window", [](EditorFixture& f) { f.window->close(); }, true},
  };
  return paths;
}

// Settles first, so that a page that was closed is really gone before the stack is looked at. A
// window whose close was refused is still visible.
bool left(EditorFixture& f, const ExitPath& path) {
  f.settle();
  return path.closesWindow ? !f.window->isVisible() : !f.editorOpen();
}

const QString kDiscardQuestion =
    QStringLiteral("Discard changes?\nWhat you changed here has not been saved.");

TEST(CourseEditor, WithoutChangesEveryWayOutLeavesAtOnce) {
  for (const ExitPath& path : exitPaths()) {
    EditorFixture f;
    const Course course = f.state().addCourse(makeCourse("Algebra"));
    f.state().addTopic(makeTopic(course.id, "Limits"));
    CourseEditScreen* editor = f.open(course);
    f.type("courseName", QStringLiteral("Algebra!"));
    f.type("courseName", QStringLiteral("Algebra"));  // typed back as it was
    // Changes are judged by comparing contents, not by whether a field was touched, so text typed
    // back to what it was does not count.
    EXPECT_FALSE(editor->hasChanges()) << path.what;
    path.take(f);
    EXPECT_TRUE(left(f, path)) << path.what;
    EXPECT_TRUE(ui::lastDialogAsked().isEmpty()) << path.what;
    // The queue is not part of the fixture, so an answer left over here would reach the next
    // round.
    ui::clearDialogAnswers();
  }
}

TEST(CourseEditor, WithChangesEveryWayOutAsksAndKeepEditingKeepsTheDraft) {
  // A typed field, a picked term day, a removed class, an added topic: each is a change.
  const std::vector<std::pair<const char*, std::function<void(EditorFixture&, CourseEditScreen&)>>> changes{
      {"name", [](EditorFixture& f, CourseEditScreen&) { f.type("courseName", QStringLiteral("Geometry")); }},
      {"term",
       [](EditorFixture& f, CourseEditScreen&) {
         ui::queueDialogAnswer(QVariant(QDate(2026, 7, 1)));
         f.find<ui::DateField>("termEnds")->click();
       }},
      {"class removed", [](EditorFixture& f,
                           CourseEditScreen&) { f.find<EditorRow>("meetingRow0")->removeButton()->click(); }},
      {"topic added",
       [](EditorFixture&, CourseEditScreen& editor) {
         ui::queueDialogAnswer(QVariant(QStringLiteral("Vectors")));
         editor.addTopic();
       }},
  };
  // Four ways out times four changes make 16 rounds. Each needs a window of its own, because a
  // round ends with the editor or the window closed.
  for (const ExitPath& path : exitPaths()) {
    for (const auto& [change, make] : changes) {
      EditorFixture f;
      const Course course = f.state().addCourse(makeCourse("Algebra"));
      f.state().addClassMeeting(makeMeeting(course.id, 2, 600));
      CourseEditScreen* editor = f.open(course);
      make(f, *editor);
      f.settle();
      // Without a change no question would come up, and the answer queued below would be left
      // waiting.
      ASSERT_TRUE(editor->hasChanges()) << change;
      // Both are noted before the attempt to leave, to show afterwards that a refused exit lost
      // neither typed text nor list entries.
      const QString name = f.field("courseName")->text();
      const std::size_t topics = editor->draft().topics.size();

      ui::queueDialogAnswer(QVariant(false));  // Keep editing
      path.take(f);
      EXPECT_EQ(ui::lastDialogAsked(), kDiscardQuestion) << path.what << ", " << change;
      EXPECT_FALSE(left(f, path)) << path.what << ", " << change;
      EXPECT_EQ(f.field("courseName")->text(), name) << path.what << ", " << change;
      EXPECT_EQ(editor->draft().topics.size(), topics) << path.what << ", " << change;

      ui::queueDialogAnswer(QVariant(true));  // Discard
      path.take(f);
      EXPECT_TRUE(left(f, path)) << path.what << ", " << change;
      // An empty queue shows that both attempts asked their question and used up their answer.
      EXPECT_EQ(ui::queuedDialogAnswers(), 0) << path.what << ", " << change;
      EXPECT_EQ(f.state().courses()->front().name, "Algebra");
      EXPECT_EQ(f.state().classMeetings()->size(), 1u);
      EXPECT_TRUE(f.state().topics()->empty());
      ui::clearDialogAnswers();
    }
  }
}

TEST(CourseEditor, AHeldEscThatClosedAPickerDoesNotLeaveAndADestinationKeyDoesNotEither) {
  EditorFixture f;
  CourseEditScreen* editor = f.open();
  f.type("courseName", QStringLiteral("Algebra"));
  // Serves as a probe: as long as this answer is still queued, no dialog has asked for it. The
  // fresh press at the end uses it up and keeps the editor open.
  ui::queueDialogAnswer(QVariant(false));
  // The repeats of the Esc that closed a picker reach the editor.
  QLineEdit* name = f.focusedField();
  // The last argument marks the press as an auto-repeat, as sent by a key that is still held down.
  QTest::simulateEvent(name, true, Qt::Key_Escape, {}, QString(), true);
  QTest::simulateEvent(name, true, Qt::Key_Escape, {}, QString(), true);
  // Ctrl+4 picks the Tasks page of the shell underneath.
  QTest::keyClick(name, Qt::Key_4, Qt::ControlModifier);
  f.settle();
  EXPECT_EQ(ui::queuedDialogAnswers(), 1) << "nothing was asked";
  EXPECT_TRUE(f.editorOpen());
  EXPECT_EQ(f.window->pageStack()->top(), editor);
  EXPECT_EQ(f.field("courseName")->text(), QStringLiteral("Algebra"));
  // A fresh press asks.
  QTest::keyClick(f.focusedField(), Qt::Key_Escape);
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);
  EXPECT_TRUE(f.editorOpen());
}

TEST(CourseEditor, TheDiscardQuestionHasTheFocusOnKeepEditingAndDiscardInTheErrorColour) {
  for (const bool spanish : {false, true}) {
    EditorFixture f;
    if (spanish) f.state().setLanguage("es");
    f.open();
    f.type("courseName", QStringLiteral("Algebra"));
    QStringList buttons;
    QString focused;
    QColor discardFill;
    // The real dialog: read it, then press the button that has the focus.
    QTimer poll;
    poll.setInterval(10);
    // The dialog blocks the key press that opens it until it is closed, so it has to be read from
    // a timer that fires in the dialog's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      // The dialog is not up yet, so the next tick tries again.
      if (!dialog) return;
      poll.stop();
      for (auto* button : dialog->findChildren<QPushButton*>()) {
        buttons << button->text();
        // Takes a pixel at the middle of the button's width and 3 pixels from its top, above the
        // text, to get the fill colour.
        if (button->text() == QStringLiteral("Discard") || button->text() == QStringLiteral("Descartar"))
          discardFill = button->grab().toImage().pixelColor(button->width() / 2, 3);
      }
      auto* safe = qobject_cast<QPushButton*>(dialog->focusWidget());
      ASSERT_NE(safe, nullptr);
      focused = safe->text();
      // Closes the dialog, which lets the blocked key press below return.
      safe->click();
    });
    QLineEdit* name = f.focusedField();
    // Must start before the key press, which does not return while the dialog is open.
    poll.start();
    QTest::keyClick(name, Qt::Key_Escape);
    // Sorting keeps the comparison independent of the order in which the dialog holds its buttons.
    buttons.sort();
    if (spanish) {
      EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("¿Descartar los cambios?\n")));
      EXPECT_EQ(buttons, (QStringList{QStringLiteral("Descartar"), QStringLiteral("Seguir editando")}));
      EXPECT_EQ(focused, QStringLiteral("Seguir editando"));
    } else {
      EXPECT_EQ(buttons, (QStringList{QStringLiteral("Discard"), QStringLiteral("Keep editing")}));
      EXPECT_EQ(focused, QStringLiteral("Keep editing"));
    }
    // Compares the plain channel values, since comparing QColor objects also takes into account
    // how each colour was specified.
    EXPECT_EQ(discardFill.rgba(), f.scope->theme().scheme.error.rgba());
    EXPECT_TRUE(f.editorOpen());
  }
}

}  // namespace
}  // namespace orvane::screens
