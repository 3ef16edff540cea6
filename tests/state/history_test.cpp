// Undo and redo of every change made through the state: each gives back exactly the data before it
// (and after it), in memory and in the database, or is refused when another program got there first.

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backup/backup_codec.h"
#include "i18n/catalogue.h"
#include "snapshots/restore_points.h"
#include "state/history_texts.h"
#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::kToday;
using testing::makeCourse;
using testing::makeExam;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTask;
using testing::makeTopic;

// Runs changes through AppState and checks that undo and redo restore the exact data on both sides
// of each. Data is compared as encoded backup text with this one export time, so equal data gives
// equal text. The fixture gives two such texts: one from the live state, and one from a fresh
// state loaded from the same database and preferences. A table of operations goes through one
// shared loop, and separate tests cover grouped changes, restore points, the length of the history
// and rows changed by another program. The last test checks the messages shown for a step.
const LocalDateTime kExportedAt = LocalDateTime{kToday};

// Two courses with all their kinds of records, a session placed by hand, and two tasks.
BackupData term() {
  // The records are chosen so that each operation in the table has something to act on: session 3
  // is done and can be reopened, 4 is placed and can be released, 5 was added by hand and can be
  // removed, and task 2 is already completed. Session 1 has topic 1, so marking it done can touch
  // a topic as well as the session.
  BackupData data;
  data.courses = {makeCourse("Algebra", 1), makeCourse("Biology", 2)};
  data.topics = {makeTopic(1, "Matrices", 1).withBox(2).withLastReviewedAt(LocalDateTime{kToday - days{3}}),
                 makeTopic(1, "Groups", 2), makeTopic(2, "Cells", 3)};
  data.exams = {makeExam(1, kToday + days{10}, 1)};
  data.classMeetings = {makeMeeting(1, 2, 540, 1)};
  data.sessions = {makeSession(1, kToday, 1080, SessionStatus::planned, 1).withTopicId(1),
                   makeSession(1, kToday + days{1}, 1080, SessionStatus::planned, 2),
                   makeSession(2, kToday - days{1}, 600, SessionStatus::done, 3).withSelfAssessment(4),
                   makeSession(2, kToday + days{2}, 1080, SessionStatus::planned, 4).withPlacedByHand(true),
                   makeSession(1, kToday + days{3}, 600, SessionStatus::planned, 5)
                       .withPlacedByHand(true)
                       .withAddedByHand(true)};
  data.tasks = {makeTask("Essay", LocalDateTime{kToday + days{2}}, 1).withCourseId(1),
                makeTask("Read", LocalDateTime{kToday + days{1}}, 2).withCompletedAt(LocalDateTime{kToday})};
  return data;
}

// Other data altogether, as a backup file or a restore point brings it.
BackupData otherTerm() {
  // Shares no course or session id with term(), and also sets availability, settings and a data
  // set id, so importing it replaces more than lists of records.
  BackupData data;
  data.courses = {makeCourse("Chemistry", 7)};
  data.sessions = {makeSession(7, kToday + days{1}, 600, SessionStatus::planned, 40)};
  data.availability = Availability({{1, 60}});
  data.settings = PlannerSettings{25, 5, 600, 0};
  data.dataSetId = "0123456789abcdef0123456789abcdef";
  return data;
}

// Leaves opened empty, unlike editOfAlgebra(), because there is no stored course to compare with.
// The topic and exam carry course id 0, as the course has no id until it is saved.
CourseEdit newCourse() {
  CourseEdit edit;
  edit.edited.course = makeCourse("Chemistry");
  edit.edited.topics = {makeTopic(0, "Acids")};
  edit.edited.exams = {makeExam(0, kToday + days{20})};
  return edit;
}

// The helpers are public because the functions in kOperations, which stand outside the class, call
// them through a HistoryTest reference.
class HistoryTest : public ::testing::Test {
 public:
  HistoryTest() : h(LocalDateTime{kToday} + 10h) {
    const BackupData data = term();
    // Stored before the load so the starting data does not enter the history: the first undo in a
    // new test finds nothing.
    h.db->replaceAll(data.courses, data.exams, data.sessions, data.topics, data.classMeetings, data.tasks);
    h.load(&reminders);
    h.state->addListener([this] { ++notifications; });
  }

  AppState& state() { return *h.state; }
  std::string memory() { return encodeBackup(state().exportBackup(), kExportedAt); }
  // What a new start of the program would read from the database and the preferences.
  std::string stored() {
    // A second database handle and a fresh state make sure that a change kept just in memory does
    // not pass for a saved one. The clock and the preferences are shared with the harness, so the
    // two texts differ by the data alone.
    const auto database = AppDatabase::open(h.dir.path());
    AppState fresh(*database, h.preferences, nullptr, [this] { return h.now; });
    fresh.load();
    return encodeBackup(fresh.exportBackup(), kExportedAt);
  }
  SessionStatus statusOf(std::int64_t id) {
    for (const StudySession& session : *state().sessions())
      if (session.id == id) return session.status;
    throw std::out_of_range("no session " + std::to_string(id));
  }
  // Course 1 starts with two topics. Keeping the first, leaving the other out and adding one
  // without an id makes a single save rename the course, delete a topic and insert a topic, which
  // undo has to reverse together.
  CourseEdit editOfAlgebra() {
    CourseEdit edit;
    edit.opened = state().courseRecords(1);
    edit.edited = *edit.opened;
    edit.edited.course.name = "Linear algebra";
    edit.edited.topics = {edit.opened->topics.at(0), makeTopic(1, "Vectors")};
    return edit;
  }

  testing::StateHarness h;
  testing::RecordingReminders reminders;
  int notifications = 0;
};

// The change gets the fixture as well as the state, since the course edit must be built from the
// records as they are when it runs, not when the table is set up.
struct Operation {
  const char* name;
  ChangeKind kind;
  std::function<void(HistoryTest&, AppState&)> change;
};

// Each entry starts from term(), because the loop undoes it before running the next. An entry must
// really change the data and must be one step in the history, or the loop fails.
const std::vector<Operation> kOperations = {
    {"done with a rating", ChangeKind::markedDone, [](auto&, AppState& s) { s.markDone(1, 5); }},
    {"done early, its length the minutes focused", ChangeKind::markedDone,
     [](auto&, AppState& s) { s.markDone(1, 3, 20); }},
    {"skip", ChangeKind::skipped, [](auto&, AppState& s) { s.markSkipped(2); }},
    {"move", ChangeKind::moved,
     [](auto&, AppState& s) { s.moveSession(2, LocalDateTime{kToday + days{3}}, 600); }},
    {"session added", ChangeKind::sessionAdded,
     [](auto&, AppState& s) { s.addSession(1, LocalDateTime{kToday + days{4}}, 720, 45, 2); }},
    {"session resized", ChangeKind::resized, [](auto&, AppState& s) { s.resizeSession(2, 80); }},
    {"session removed", ChangeKind::sessionRemoved, [](auto&, AppState& s) { s.removeSession(5); }},
    {"reopened", ChangeKind::reopened, [](auto&, AppState& s) { s.reopenSession(3); }},
    {"released to the planner", ChangeKind::released, [](auto&, AppState& s) { s.releaseSession(4); }},
    {"task added", ChangeKind::taskAdded,
     [](auto&, AppState& s) { s.addTask(makeTask("Slides", LocalDateTime{kToday + days{4}})); }},
    {"task edited", ChangeKind::taskEdited,
     [](auto&, AppState& s) { s.updateTask(s.tasks()->at(1).withTitle("Essay draft")); }},
    {"task completed", ChangeKind::taskCompleted, [](auto&, AppState& s) { s.setTaskCompleted(1, true); }},
    {"task reopened", ChangeKind::taskReopened, [](auto&, AppState& s) { s.setTaskCompleted(2, false); }},
    {"task deleted", ChangeKind::taskDeleted, [](auto&, AppState& s) { s.deleteTask(1); }},
    {"new course saved", ChangeKind::courseSaved, [](auto&, AppState& s) { s.saveCourse(newCourse()); }},
    {"course edited: a topic removed, one added", ChangeKind::courseSaved,
     [](HistoryTest& t, AppState& s) { s.saveCourse(t.editOfAlgebra()); }},
    {"course deleted with its records", ChangeKind::courseDeleted,
     [](auto&, AppState& s) { s.deleteCourse(1); }},
    {"timetable imported", ChangeKind::timetableImported,
     [](auto&, AppState& s) { s.addTimetable({makeMeeting(2, 4, 600)}, {makeExam(2, kToday + days{30})}); }},
    {"plan generated around a kept session", ChangeKind::planGenerated,
     [](auto&, AppState& s) { s.generatePlan(); }},
    {"backup imported", ChangeKind::backupImported, [](auto&, AppState& s) { s.restoreBackup(otherTerm()); }},
    {"all data deleted", ChangeKind::allDataDeleted, [](auto&, AppState& s) { s.deleteAllData(); }},
    {"changes made together", ChangeKind::calendarChangesReceived,
     [](auto&, AppState& s) {
       // Session 2 is moved and then resized, so one record changes twice inside the group. A
       // single undo must return it to its state before the move, not to the one between. The step
       // carries the kind given here, not those of the four inner calls.
       s.changeTogether(ChangeKind::calendarChangesReceived, [&] {
         s.moveSession(2, LocalDateTime{kToday + days{3}}, 600);
         s.resizeSession(2, 80);
         s.markSkipped(1);
         s.deleteTask(1);
       });
     }},
};

TEST_F(HistoryTest, UndoGivesBackExactlyTheDataBeforeAndRedoTheDataAfter) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    HistoryTest& t = *this;
    const std::string before = memory();
    operation.change(t, state());
    const std::string after = memory();
    // Without this, an operation that did nothing would pass the undo checks below trivially.
    ASSERT_NE(after, before);

    // Reset after the change, so the counts below belong to the undo and the redo alone: 1 after
    // the first, 2 after both.
    notifications = 0;
    const std::size_t syncs = reminders.syncs.size();
    const HistoryStep undone = state().undo();
    EXPECT_EQ(undone.result, HistoryStepResult::done);
    EXPECT_EQ(undone.kind, operation.kind);
    EXPECT_EQ(memory(), before);
    // Memory and storage are checked separately, as an undo could put back one and miss the other.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(reminders.syncs.size(), syncs + 1);

    const HistoryStep redone = state().redo();
    EXPECT_EQ(redone.result, HistoryStepResult::done);
    EXPECT_EQ(redone.kind, operation.kind);
    EXPECT_EQ(memory(), after);
    EXPECT_EQ(stored(), after);
    EXPECT_EQ(notifications, 2);

    // Back to the term for the next operation, by the history itself.
    EXPECT_EQ(state().undo().result, HistoryStepResult::done);
    // Stops the test instead of going on, since later operations would start from the wrong data
    // and fail for no reason of their own.
    ASSERT_EQ(memory(), before);
  }
}

TEST_F(HistoryTest, ChangesMadeTogetherAreWrittenAndToldOnceAndAFailureAmongThemChangesNothing) {
  const std::string before = memory();
  const std::size_t syncs = reminders.syncs.size();
  state().changeTogether(ChangeKind::calendarChangesReceived, [&] {
    state().markSkipped(1);
    state().markSkipped(2);
    // Checked inside the group: the listeners hear nothing until it has ended, so they do not see
    // it half done.
    EXPECT_EQ(notifications, 0);
  });
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(reminders.syncs.size(), syncs + 1);
  // Besides going back to the start, this leaves the group ready to be redone, which the last
  // check of this test relies on.
  state().undo();
  ASSERT_EQ(memory(), before);

  notifications = 0;
  // The first call succeeds and the second throws, as no session has id 99. The error reaches the
  // caller and the skip of session 1 is taken back in memory and in the database. The failed group
  // must not count as a new change either: the step undone above can still be redone afterwards.
  EXPECT_THROW(state().changeTogether(ChangeKind::calendarChangesReceived,
                                      [&] {
                                        state().markSkipped(1);
                                        state().markSkipped(99);
                                      }),
               RecordNotFoundError);
  EXPECT_EQ(memory(), before);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(notifications, 0);
  // Nothing was kept to undo: the step back is the one before.
  EXPECT_EQ(state().redo().kind, ChangeKind::calendarChangesReceived);
}

TEST_F(HistoryTest, ARestoreToAnEarlierPointIsUndoneLikeAnImport) {
  RestorePoints points(*h.db, h.dir.path());
  // Connected before the deletion, because the first point listed afterwards has to hold the data
  // from before it.
  state().setRestorePoints(&points);
  const std::string first = memory();
  state().deleteAllData();
  const std::string emptied = memory();
  state().restoreToPoint(points.list().at(0).point.name);
  ASSERT_EQ(memory(), first);
  // The restore is a step of its own on top of the deletion. The first undo therefore leads back
  // to the emptied data, and the second to the original term.
  EXPECT_EQ(state().undo().kind, ChangeKind::earlierStateRestored);
  EXPECT_EQ(memory(), emptied);
  EXPECT_EQ(stored(), emptied);
  EXPECT_EQ(state().undo().kind, ChangeKind::allDataDeleted);
  EXPECT_EQ(stored(), first);
}

TEST_F(HistoryTest, NothingToUndoOrRedoChangesNothingAndNotifiesNobody) {
  EXPECT_EQ(state().undo().result, HistoryStepResult::nothing);
  EXPECT_EQ(state().redo().result, HistoryStepResult::nothing);
  state().markSkipped(2);
  // Leaves one step that could be redone, so the next change has something to discard.
  state().undo();
  state().markSkipped(1);  // a new change: the undone one can no longer be redone
  notifications = 0;
  EXPECT_EQ(state().redo().result, HistoryStepResult::nothing);
  EXPECT_EQ(notifications, 0);
  EXPECT_EQ(statusOf(1), SessionStatus::skipped);
  EXPECT_EQ(statusOf(2), SessionStatus::planned);
}

// Moves session 2 fifty times to starts 600 to 649. All of them differ from each other and from
// the original 1080, so each call is a real change with its own step, and fifty undos must lead
// back to 1080.
TEST_F(HistoryTest, KeepsAtLeastTheLastFiftyChanges) {
  const std::string before = memory();
  for (int i = 0; i < 50; ++i) state().moveSession(2, LocalDateTime{kToday + days{1}}, 600 + i);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(state().undo().result, HistoryStepResult::done) << i;
  EXPECT_EQ(memory(), before);
}

TEST_F(HistoryTest, AnUndoOfRecordsAnotherProgramChangedSinceIsRefusedAndWritesNothing) {
  // Two changes to different sessions: the later one will be refused, and the earlier one shows
  // that the history behind it still works.
  state().markDone(1, 5);
  state().markSkipped(2);
  // The companion program moves the skipped session meanwhile.
  testing::runScript(h.dir.path() / "quessa.db", "UPDATE sessions SET start_minute = 700 WHERE id = 2");
  // Read after the script, so it holds both the skip made here and the other program's start of
  // 700. A refused undo must leave exactly this.
  const std::string theirs = stored();
  notifications = 0;

  const HistoryStep refused = state().undo();
  EXPECT_EQ(refused.result, HistoryStepResult::refused);
  EXPECT_EQ(refused.kind, ChangeKind::skipped);
  EXPECT_EQ(stored(), theirs);
  EXPECT_EQ(memory(), theirs);  // what the other program did is taken in
  // A refusal still notifies once, because the state now shows a start time the listeners have not
  // seen.
  EXPECT_EQ(notifications, 1);

  // The refused change is forgotten; the one before it touches other records and is undone.
  EXPECT_EQ(state().undo().kind, ChangeKind::markedDone);
  EXPECT_EQ(statusOf(1), SessionStatus::planned);
  // Marking session 1 done with a rating also changed its topic's box, so the undo has to bring
  // back the topic with the session.
  EXPECT_EQ(state().topics()->at(0).box, 2);
}

// An undo is refused for a conflict in the records it would write, not for just any outside
// change. The skip touched session 2 and the script touched task 1, so the two do not meet.
TEST_F(HistoryTest, AChangeOfOtherRecordsByAnotherProgramLeavesTheUndoPossible) {
  state().markSkipped(2);
  testing::runScript(h.dir.path() / "quessa.db", "UPDATE tasks SET title = 'Theirs' WHERE id = 1");
  EXPECT_EQ(state().undo().result, HistoryStepResult::done);
  EXPECT_EQ(statusOf(2), SessionStatus::planned);
  // The undo also brings the other program's title into memory; otherwise the state would go on
  // showing the old one while the database held the new.
  EXPECT_EQ(stored(), memory());
  // Task 1 is at index 1 because task 2, due a day earlier, comes before it.
  EXPECT_EQ(state().tasks()->at(1).title, "Theirs");
}

TEST(HistoryTexts, SayWhatCameBackOrWhyNothingDid) {
  struct Case {
    HistoryStep step;
    bool undo;
    const char* english;
    const char* spanish;
  };
  // The kind is empty when there was nothing to do, so the text then depends on the direction
  // alone. In the done cases the flag picks the opening word and the kind picks the rest, while
  // the refused case gives the reason instead of naming the change.
  const Case cases[] = {
      {{HistoryStepResult::done, ChangeKind::markedDone},
       true,
       "Undone: marked done.",
       "Deshecho: marcada como hecha."},
      {{HistoryStepResult::done, ChangeKind::taskDeleted},
       false,
       "Redone: task deleted.",
       "Rehecho: tarea eliminada."},
      {{HistoryStepResult::done, ChangeKind::planGenerated},
       true,
       "Undone: plan generated.",
       "Deshecho: plan generado."},
      {{HistoryStepResult::nothing, std::nullopt}, true, "Nothing to undo.", "No hay nada que deshacer."},
      {{HistoryStepResult::nothing, std::nullopt}, false, "Nothing to redo.", "No hay nada que rehacer."},
      {{HistoryStepResult::refused, ChangeKind::skipped},
       true,
       "Could not undo: another program changed the same data since.",
       "No se pudo deshacer: otro programa ha cambiado esos datos desde entonces."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(historyStepMessage(c.step, c.undo, Catalogue("en")), c.english);
    EXPECT_EQ(historyStepMessage(c.step, c.undo, Catalogue("es")), c.spanish);
  }
}

}  // namespace
}  // namespace orvane
