// Every screen, page, sheet and dialog over the gallery's demo term, as a keyboard and screen-reader
// user meets it: each control Tab reaches has a name and a role that says what it is, each control a
// user acts on is reached by Tab, and user text with markup shows its characters.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "demo_data.h"
#include "keyboard_audit.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/session_sheet.h"
#include "screens/calendar/time_grid.h"
#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/course_edit_screen.h"
#include "screens/courses/exam_dialog.h"
#include "screens/dashboard/timeline_tile.h"
#include "screens/settings/restore_points_dialog.h"
#include "screens/tasks/task_editor_dialog.h"
#include "screens/timer/study_timer_screen.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/class_meeting_sheet.h"
#include "ui/cards/recall_dialog.h"
#include "ui/clock_time_picker.h"
#include "ui/confirm_dialog.h"
#include "ui/date_picker.h"
#include "ui/dialog_seam.h"
#include "ui/page_stack.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::auditKeyboardAndNames;
using testing::StateHarness;
using testing::WindowFixture;
using testing::WindowOptions;

// Both names hold real HTML tags, so a label that renders them as markup loses characters: the
// course would read just "Essay".
const QString kMarkupTask = QStringLiteral("Fix <a> tag");
const QString kMarkupCourse = QStringLiteral("<h1>Essay");

// The gallery's term, and a course and a task whose names look like markup, with a session today.
void seedDemoTerm(StateHarness& harness) {
  // The order matters: the demo data comes first because the new course copies one of its courses,
  // the course goes in before the session and task that need its id, and load() comes last so that
  // the state holds all of it.
  gallery::fillDemoData(*harness.db);
  // Copying a demo course fills the fields this test does not care about. The copied id is
  // cleared, and the database's own id for the new row is kept for the rows below.
  Course essay = harness.db->loadCourses().front();
  essay.id = 0;
  essay.name = kMarkupCourse.toStdString();
  essay.colorIndex = 6;
  essay.id = harness.db->insertCourse(essay);
  StudySession session;
  session.courseId = essay.id;
  // The date is the day of the demo's fixed moment, not of the real clock; the session runs from
  // 20:00 to 20:50.
  session.date = std::chrono::floor<std::chrono::days>(testing::kDemoMoment);
  session.startMinute = 20 * 60;
  session.durationMinutes = 50;
  harness.db->insertSessions({session});
  PlannerTask task;
  task.title = kMarkupTask.toStdString();
  task.courseId = essay.id;
  task.dueAt = testing::kDemoMoment + std::chrono::hours{26};
  harness.db->insertTask(task);
  harness.load();
}

// One window the whole set of tests is run in. The name ends up in the test's name, so it keeps to
// letters, digits and underscores.
struct WindowCase {
  const char* name;
  int width;
  const char* language;
};

// GoogleTest builds this anew for each test and window case, so a page or language left behind by
// one test does not reach the next.
class Accessibility : public ::testing::TestWithParam<WindowCase> {
 protected:
  // The parameter is set before the fixture is constructed, so GetParam() can be used here. The
  // language is chosen after the term is loaded, as part of the seed.
  Accessibility()
      : f(WindowOptions{.width = GetParam().width, .height = 860, .seed = [](StateHarness& harness) {
                          seedDemoTerm(harness);
                          harness.state->setLanguage(GetParam().language);
                        }}) {}

  AppScope& scope() { return *f.scope; }
  // "Today" is the harness's clock. When no session fits it throws, so a change in the demo term
  // shows up as that and not as a puzzling failure of an audit.
  const StudySession& plannedToday() {
    for (const StudySession& session : *f.state().sessions())
      if (session.status == SessionStatus::planned &&
          session.date == std::chrono::floor<std::chrono::days>(f.harness.now))
        return session;
    throw std::logic_error("the demo term plans a session today");
  }

  // Audits `root`, shown on its own as a window.
  QStringList auditWindow(QWidget& root) {
    // Keyboard focus belongs to the active window, so the audit has to wait until this one is
    // active. The window is closed but not deleted; it stays the caller's.
    root.show();
    root.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&root));
    QStringList findings = auditKeyboardAndNames(root);
    root.close();
    return findings;
  }

  WindowFixture f;
};

// Puts each finding after the first on an indented line of its own in the failure message.
QString joined(const QStringList& findings) {
  return findings.join(QStringLiteral("\n  "));
}

TEST_P(Accessibility, EveryPageOfTheShell) {
  for (const ui::Destination page : ui::kDestinations) {
    SCOPED_TRACE(ui::idOf(page));
    // The whole window is audited, so the shell's navigation is checked again beside each page.
    // Pending events run first, so that layout and focus changes from the switch are done.
    f.shell().select(page);
    QApplication::processEvents();
    const QStringList findings = auditKeyboardAndNames(*f.window);
    EXPECT_TRUE(findings.isEmpty()) << joined(findings).toStdString();
  }
}

TEST_P(Accessibility, EveryViewOfTheCalendar) {
  f.shell().select(ui::Destination::calendar);
  auto* calendar = f.window->findChild<screens::CalendarScreen*>();
  // The views are switched in one calendar, so each is audited as a user finds it after leaving
  // the one before.
  for (const auto view :
       {screens::CalendarView::threeDay, screens::CalendarView::week, screens::CalendarView::month}) {
    SCOPED_TRACE(static_cast<int>(view));
    calendar->switchView(view);
    QApplication::processEvents();
    const QStringList findings = auditKeyboardAndNames(*f.window);
    EXPECT_TRUE(findings.isEmpty()) << joined(findings).toStdString();
  }
}

TEST_P(Accessibility, TheSheets) {
  f.shell().select(ui::Destination::calendar);
  auto* calendar = f.window->findChild<screens::CalendarScreen*>();
  // The callback takes any arguments and does nothing, since the audit acts on no session. The
  // panel alone is audited, not the calendar it covers.
  ui::BottomSheet* session = screens::showSessionSheet(scope(), calendar, plannedToday(), [](auto&&...) {});
  QApplication::processEvents();
  QStringList findings = auditKeyboardAndNames(*session->panel());
  EXPECT_TRUE(findings.isEmpty()) << "session sheet:\n  " << joined(findings).toStdString();
  // Dismissed before the class sheet opens, so the two do not lie on top of each other.
  session->dismiss();

  const ClassMeeting meeting = f.state().classMeetings()->front();
  ui::BottomSheet* classSheet = ui::showClassMeetingSheet(scope(), calendar, meeting);
  QApplication::processEvents();
  findings = auditKeyboardAndNames(*classSheet->panel());
  EXPECT_TRUE(findings.isEmpty()) << "class sheet:\n  " << joined(findings).toStdString();
  classSheet->dismiss();
}

TEST_P(Accessibility, ThePagesOnTop) {
  const Course course = f.state().courses()->front();
  // An empty value opens the editor for a new course, a filled one for an existing course.
  for (const std::optional<Course>& edited : {std::optional<Course>(), std::optional<Course>(course)}) {
    SCOPED_TRACE(edited ? "course editor" : "new course");
    auto* editor = new screens::CourseEditScreen(scope(), edited);
    f.window->pageStack()->push(editor);
    QApplication::processEvents();
    // The findings are collected before pop(), and the page is not touched after it.
    const QStringList findings = auditKeyboardAndNames(*editor);
    EXPECT_TRUE(findings.isEmpty()) << joined(findings).toStdString();
    f.window->pageStack()->pop();
  }
  // plannedToday() supplies a session of the seeded term for the timer to run on.
  auto* timer = new screens::StudyTimerScreen(scope(), plannedToday());
  f.window->pageStack()->push(timer);
  QApplication::processEvents();
  const QStringList findings = auditKeyboardAndNames(*timer);
  EXPECT_TRUE(findings.isEmpty()) << "focus timer:\n  " << joined(findings).toStdString();
  f.window->pageStack()->pop();
}

TEST_P(Accessibility, TheDialogs) {
  const Course course = f.state().courses()->front();
  // Functions and not ready-made dialogs, so each is built when its turn comes and is gone before
  // the next. The time picker's 18 * 60 + 5 = 1085 is minutes since midnight, 18:05.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
      {"recall", [&] { return std::make_unique<ui::RecallDialog>(scope()); }},
      {"new task", [&] { return std::make_unique<screens::TaskEditorDialog>(scope(), std::nullopt); }},
      {"task",
       [&] { return std::make_unique<screens::TaskEditorDialog>(scope(), f.state().tasks()->front()); }},
      {"class meeting",
       [&] {
         return std::make_unique<screens::ClassMeetingDialog>(scope(), f.state().classMeetings()->front());
       }},
      {"exam", [&] { return std::make_unique<screens::ExamDialog>(scope(), course.endDate); }},
      {"topic", [&] { return std::make_unique<screens::TopicDialog>(scope()); }},
      {"restore points", [&] { return std::make_unique<screens::RestorePointsDialog>(scope()); }},
      {"time picker", [&] { return std::make_unique<ui::ClockTimePicker>(scope(), 18 * 60 + 5); }},
      {"date picker", [&] { return std::make_unique<ui::DatePicker>(scope(), QDate(2026, 3, 11)); }},
  };
  for (const auto& [name, open] : dialogs) {
    SCOPED_TRACE(name);
    // Held here until the end of the pass: auditWindow() closes the dialog, and this pointer
    // deletes it.
    const std::unique_ptr<QWidget> dialog = open();
    const QStringList findings = auditWindow(*dialog);
    EXPECT_TRUE(findings.isEmpty()) << joined(findings).toStdString();
  }
}

TEST_P(Accessibility, TheConfirmDialog) {
  QStringList findings;
  QString shown;
  // confirmDestructive() does not return until its dialog is answered, so the audit is queued
  // beforehand and runs in the dialog's own event loop. The reject() at the end is what lets the
  // call below return.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    findings = auditKeyboardAndNames(*dialog);
    for (const QLabel* label : dialog->findChildren<QLabel*>()) shown += label->text();
    dialog->reject();
  });
  ui::confirmDestructive(scope(), f.window.get(), QStringLiteral("Delete %1?").arg(kMarkupCourse),
                         QStringLiteral("All of it."), QStringLiteral("Delete"));
  // This also proves that the timer found the dialog: had it not, the findings would be empty and
  // the next check would pass with nothing audited.
  EXPECT_TRUE(shown.contains(kMarkupCourse));
  EXPECT_TRUE(findings.isEmpty()) << joined(findings).toStdString();
}

// The last argument names the cases, as in Windows/Accessibility.TheSheets/narrow_es, where a
// number would stand otherwise.
INSTANTIATE_TEST_SUITE_P(Windows, Accessibility,
                         ::testing::Values(WindowCase{"wide_en", 1280, "en"},
                                           WindowCase{"narrow_es", 420, "es"}),
                         [](const auto& test) { return std::string(test.param.name); });

// What a label shows of its text: the characters themselves, or what its markup renders to.
QString shownText(const QLabel& label) {
  // Follows QLabel's own choice: with AutoText Qt guesses from the text whether it is markup, so a
  // name with a tag in it can turn a label rich without anyone asking for it.
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

// The labels under `root` that show `text`, and those whose markup swallows it.
std::pair<int, QStringList> labelsShowing(const QWidget& root, const QString& text) {
  // A label counts as showing when the characters survive rendering, so a rich label with the name
  // properly escaped counts too. It counts as swallowing when the name is in its source but not in
  // what is seen. Labels with neither are passed over.
  int showing = 0;
  QStringList swallowed;
  for (const QLabel* label : root.findChildren<QLabel*>()) {
    if (shownText(*label).contains(text))
      ++showing;
    else if (label->text().contains(text))
      swallowed << label->text();
  }
  return {showing, swallowed};
}

TEST(UserTextWithMarkup, ShowsItsCharactersOnEveryScreen) {
  WindowFixture f(WindowOptions{.seed = seedDemoTerm});
  // The tasks page is listed twice because it has to show both the task's title and the name of
  // its course.
  const std::pair<ui::Destination, QString> shownOn[] = {
      {ui::Destination::dashboard, kMarkupCourse},
      {ui::Destination::courses, kMarkupCourse},
      {ui::Destination::tasks, kMarkupTask},
      {ui::Destination::tasks, kMarkupCourse},
  };
  for (const auto& [page, text] : shownOn) {
    SCOPED_TRACE(ui::idOf(page));
    f.shell().select(page);
    QApplication::processEvents();
    // Only this page's labels are searched, so the same name on another page cannot stand in for
    // it.
    const auto [showing, swallowed] = labelsShowing(*f.shell().page(page), text);
    // Needed beside the check for swallowed names, which a page without the name at all would
    // pass.
    EXPECT_GT(showing, 0) << text.toStdString();
    EXPECT_TRUE(swallowed.isEmpty()) << swallowed.join(QStringLiteral(" | ")).toStdString();
  }
}

// A screen reader's press returns before the button acts: the rating question the timeline's "Done"
// opens would otherwise hold the reader's call until answered, and the reader gives up on it.
TEST(ScreenReaderPress, ReturnsBeforeTheQuestionOpensAndTheRatingMarksTheSession) {
  WindowFixture f(WindowOptions{.seed = seedDemoTerm});
  screens::dashboard::TimelineTile* tile = nullptr;
  // There is no break, so the last planned tile found is used; any planned one serves.
  for (auto* candidate : f.window->findChildren<screens::dashboard::TimelineTile*>())
    if (candidate->session().status == SessionStatus::planned) tile = candidate;
  ASSERT_NE(tile, nullptr);
  // The id is kept because the session is looked up again in the state after the rating, without
  // relying on the tile still being there.
  const std::int64_t id = tile->session().id;
  auto* done = tile->findChild<QToolButton*>(QStringLiteral("timelineDone"));
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(done);
  ASSERT_TRUE(button->actionInterface());

  // The answer is laid ready before the press, so the rating question is answered with 5 without a
  // user.
  ui::queueDialogAnswer(QVariant(5));
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // One answer still queued means the question has not been asked yet. It is asked once the event
  // loop runs, in the wait below, and the count drops to 0.
  EXPECT_EQ(ui::queuedDialogAnswers(), 1) << "the question was asked inside the reader's call";
  ASSERT_TRUE(testing::waitUntil([] { return ui::queuedDialogAnswers() == 0; }));
  // A copy of the list, so begin() and end() belong to the same container and the result stays
  // valid for the checks.
  const auto sessions = *f.state().sessions();
  const auto marked =
      std::find_if(sessions.begin(), sessions.end(), [id](const auto& s) { return s.id == id; });
  ASSERT_NE(marked, sessions.end());
  EXPECT_EQ(marked->status, SessionStatus::done);
  EXPECT_EQ(marked->selfAssessment, 5);
}

// Orca looks for a combo box's value in the selected item of its list, which Qt does not report, and
// then in its text: the shown value is offered there, beside the label Orca reads first.
TEST(ScreenReaderComboBox, OffersTheShownValueAsTextBesideItsLabel) {
  WindowFixture f;
  f.shell().select(ui::Destination::settings);
  auto* combo = f.find<QComboBox>("sessionLength");
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo);
  ASSERT_TRUE(box->textInterface());
  // Reads the text afresh at each call, so the same function checks the value before and after the
  // choice changes.
  const auto text = [box] { return box->textInterface()->text(0, box->textInterface()->characterCount()); };
  EXPECT_EQ(box->role(), QAccessible::ComboBox);
  EXPECT_EQ(text(), combo->currentText());
  // Asks for the objects that label this box; each entry pairs such an object with its relation.
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Session length"));
  EXPECT_EQ(box->child(0)->object(), combo->view());
  EXPECT_TRUE(box->state().expandable);
  EXPECT_FALSE(box->state().expanded);

  // The remainder wraps from the last entry to the first: with 4 entries, index 3 goes to (3 + 1)
  // % 4 = 0. The text and the name must both follow the new choice.
  combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
  EXPECT_EQ(text(), combo->currentText());
  EXPECT_EQ(box->text(QAccessible::Name), combo->currentText());
}

TEST(ShortcutList, OpensWithF1InTheLanguageInEffectAndGivesTheFocusBack) {
  for (const char* language : {"en", "es"}) {
    SCOPED_TRACE(language);
    // The seed sets the language and no term, since the list of shortcuts needs no data.
    WindowFixture f(WindowOptions{.seed = [language](StateHarness& h) { h.state->setLanguage(language); }});
    f.shell().select(ui::Destination::tasks);
    QWidget* before = f.find<QWidget>("addTaskButton");
    // The focus is placed on a known button, so the end of the test can tell whether it came back
    // there.
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_F1);
    QWidget* list = nullptr;
    // The condition stores the modal window as it tests it, so list is not null once the wait has
    // succeeded.
    ASSERT_TRUE(testing::waitUntil([&] { return (list = QApplication::activeModalWidget()) != nullptr; }));
    EXPECT_EQ(list->objectName(), QStringLiteral("shortcutList"));
    QString all = list->accessibleName();
    // Gathers the list's name and both columns of every row, nested ones included, into one text;
    // the checks below then do not depend on the order or grouping of the rows.
    for (QTreeWidgetItemIterator item(list->findChild<QTreeWidget*>()); *item; ++item)
      all += QLatin1Char(' ') + (*item)->text(0) + QLatin1Char(' ') + (*item)->text(1);
    const bool spanish = std::string_view(language) == "es";
    EXPECT_TRUE(
        all.contains(spanish ? QStringLiteral("Atajos de teclado") : QStringLiteral("Keyboard shortcuts")))
        << all.toStdString();
    // Keys as the desktop names them in the language in effect.
    for (const char* keys : {"Ctrl+1", "Ctrl+N", "F6", "Alt+Down", "Esc", "F1"})
      EXPECT_TRUE(all.contains(QKeySequence(QLatin1String(keys)).toString(QKeySequence::NativeText))) << keys;
    // The message after << is built only on failure, so the second audit does not run when the
    // first finds nothing.
    EXPECT_TRUE(auditKeyboardAndNames(*list).isEmpty()) << joined(auditKeyboardAndNames(*list)).toStdString();
    // Sent to whatever holds the focus after the audit, as a user's key would be, and not to the
    // list itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing the list and giving back the focus may take a few turns of the event loop, so the
    // check waits for it.
    EXPECT_TRUE(testing::waitUntil([before] { return QApplication::focusWidget() == before; }));
  }
}

}  // namespace
}  // namespace orvane
