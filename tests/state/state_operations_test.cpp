/*
 * Runs the operations of AppState on a real database file, with preferences and a reminder
 * recorder beside it. Tests that need existing rows put them straight into the database and call
 * start() to load them, then run operations and compare the lists in memory, the stored rows, the
 * number of notifications and the syncs sent to the reminders. Rows inserted directly after
 * start() stay unseen until it is called again. A refused call or a failed database write is
 * expected to leave what the test checks unchanged, while a failing reminder service or listener
 * must not undo a write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "models/errors.h"
#include "state/memory_preference_store.h"
#include "support/error_text.h"
#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using testing::kToday;
using testing::makeCourse;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTask;
using testing::makeTopic;

using testing::errorOf;

class StateOperationsTest : public ::testing::Test {
 protected:
  StateOperationsTest() : h(kToday + hours{14}) {}

  // Loads the state from the database and counts notifications from zero. The counters are reset
  // after the load, so whatever loading itself sends is not counted. A second call gives a state
  // that again counts each change once, and tests go on with the reference it returns.
  AppState& start() {
    AppState& s = h.load(&reminders);
    s.addListener([this] { ++notifications; });
    reminders.syncs.clear();
    notifications = 0;
    return s;
  }

  testing::StateHarness h;
  testing::RecordingReminders reminders;
  int notifications = 0;
};

TEST_F(StateOperationsTest, CoursesAreKeptByNameAndKeepTheirOrigin) {
  AppState& s = start();
  Course imported = makeCourse("zeta");
  // The origin passed in is ignored: a course added here becomes created, and an update keeps the
  // stored origin even when the edited copy says imported.
  imported.origin = CourseOrigin::imported;
  const Course stored = s.addCourse(imported);
  EXPECT_EQ(stored.origin, CourseOrigin::created);
  s.addCourse(makeCourse("Beta"));
  Course edited = stored;
  edited.name = "Alpha";
  edited.origin = CourseOrigin::imported;
  s.updateCourse(edited);
  EXPECT_EQ(s.courses()->front().name, "Alpha");
  EXPECT_EQ(s.courses()->front().origin, CourseOrigin::created);
  EXPECT_EQ(h.db->loadCourses().front().origin, CourseOrigin::created);
  // Two additions and one update; course edits like these send nothing to the reminders.
  EXPECT_EQ(notifications, 3);
  EXPECT_TRUE(reminders.syncs.empty());

  EXPECT_EQ(errorOf([&] { s.addCourse(makeCourse("  ")); }),
            "Invalid argument(s): Course name cannot be empty");
  EXPECT_EQ(notifications, 3);
}

TEST_F(StateOperationsTest, DeletingACourseTakesItsRecordsAndDetachesItsTasks) {
  AppState& s = start();
  const Course gone = s.addCourse(makeCourse("Gone"));
  const Course kept = s.addCourse(makeCourse("Kept"));
  s.addTopic(makeTopic(gone.id, "T"));
  s.addClassMeeting(makeMeeting(gone.id, 1, 600));
  s.addTask(makeTask("Essay", kToday + days{1}).withCourseId(gone.id));
  s.addTask(makeTask("Other", kToday + days{2}).withCourseId(kept.id));
  // This row bypasses the state, so start() is called again to make it known before the deletion.
  h.db->insertSessions({makeSession(gone.id, kToday, 900)});
  AppState& reloaded = start();
  reloaded.deleteCourse(gone.id);
  EXPECT_EQ(reloaded.courses()->size(), 1u);
  EXPECT_TRUE(reloaded.topics()->empty());
  EXPECT_TRUE(reloaded.sessions()->empty());
  EXPECT_TRUE(reloaded.classMeetings()->empty());
  // Tasks outlive their course and lose only its id. They are ordered by due time, so Essay, due
  // tomorrow, is at 0 and Other at 1.
  EXPECT_EQ(reloaded.tasks()->at(0).courseId, std::nullopt);
  EXPECT_EQ(reloaded.tasks()->at(1).courseId, kept.id);
  EXPECT_TRUE(h.db->loadSessions().empty());
  EXPECT_EQ(reminders.syncs.size(), 1u);
  EXPECT_EQ(notifications, 1);
}

TEST_F(StateOperationsTest, TopicsAndExamsRefuseBlankNames) {
  AppState& s = start();
  const Course c = s.addCourse(makeCourse("A"));
  EXPECT_EQ(errorOf([&] { s.addTopic(makeTopic(c.id, " \t")); }),
            "Invalid argument(s): Topic name cannot be empty");
  EXPECT_EQ(errorOf([&] {
              s.addExam(Exam{0, c.id, "", kToday});
            }),
            "Invalid argument(s): Exam name cannot be empty");
  // Only a name with nothing but white space is refused; an accepted one is stored with its
  // spaces, unlike a task title.
  const Topic topic = s.addTopic(makeTopic(c.id, " Groups "));
  EXPECT_EQ(topic.name, " Groups ");
  h.db->insertSessions({makeSession(c.id, kToday, 900).withTopicId(topic.id)});
  AppState& reloaded = start();
  reloaded.deleteTopic(topic.id);
  EXPECT_EQ(reloaded.sessions()->at(0).topicId, std::nullopt);
  EXPECT_EQ(reloaded.sessions()->size(), 1u);
}

TEST_F(StateOperationsTest, ClassMeetingChecks) {
  AppState& s = start();
  const Course c = s.addCourse(makeCourse("A"));
  struct Case {
    std::int64_t weekday, start, duration;
    const char* error;
  };
  // These rows sit at the edges: weekdays run from 1 to 7, starts from 0 to 1439, and a class may
  // end exactly at midnight. 1380 + 60 = 1440 passes, while 1380 + 61 = 1441 does not.
  const Case cases[] = {
      {0, 600, 60, "Invalid argument(s): Pick a weekday"},
      {8, 600, 60, "Invalid argument(s): Pick a weekday"},
      {1, -1, 60, "Invalid argument(s): Start time must be within the day"},
      {1, 1440, 60, "Invalid argument(s): Start time must be within the day"},
      {1, 600, 0, "Invalid argument(s): Class length must be above 0"},
      {1, 1380, 61, "Invalid argument(s): The class runs past midnight"},
      {1, 1380, 60, ""},
  };
  for (const auto& k : cases) {
    ClassMeeting m = makeMeeting(c.id, k.weekday, k.start);
    m.durationMinutes = k.duration;
    EXPECT_EQ(errorOf([&] { s.addClassMeeting(m); }), k.error);
  }
  EXPECT_EQ(s.classMeetings()->size(), 1u);
}

TEST_F(StateOperationsTest, TasksAreTrimmedSortedAndSynchronised) {
  AppState& s = start();
  const PlannerTask late =
      s.addTask(makeTask("  Essay  ", kToday + days{2}).withNotes(" notes ").withReminderMinutesBefore(30));
  s.addTask(makeTask("Early", kToday + days{1}));
  EXPECT_EQ(late.title, "Essay");
  EXPECT_EQ(late.notes, "notes");
  EXPECT_EQ(s.tasks()->front().title, "Early");
  // Only Essay asks for a reminder, so Early is left out of the sync.
  EXPECT_EQ(reminders.syncs.back().tasks.size(), 1u);
  EXPECT_EQ(errorOf([&] { s.addTask(makeTask("   ", kToday)); }),
            "Invalid argument(s): Task title cannot be empty");

  // Completing stamps the task with the harness clock and drops it from the reminders; opening it
  // again clears the stamp.
  s.setTaskCompleted(late.id, true);
  EXPECT_EQ(s.tasks()->back().completedAt, h.now);
  EXPECT_TRUE(reminders.syncs.back().tasks.empty());
  const int before = notifications;
  s.setTaskCompleted(late.id, true);
  EXPECT_EQ(notifications, before);
  s.setTaskCompleted(late.id, false);
  EXPECT_EQ(s.tasks()->back().completedAt, std::nullopt);
  EXPECT_EQ(errorOf([&] { s.setTaskCompleted(999, true); }), "No task with id 999.");
}

// Seeds one topic in box 2 and four sessions today, at minutes 600, 700, 800 and 1000, before a
// test calls start(). The rows come back from insertSessions in the order given, which is how the
// ids are matched to their roles. Since the list is sorted by date and start, planned stays at
// index 0 until it is moved.
class PlanWorkTest : public StateOperationsTest {
 protected:
  PlanWorkTest() {
    courseId = h.db->insertCourse(makeCourse("Algebra"));
    topicId = h.db->insertTopic(makeTopic(courseId, "Groups").withBox(2));
    const auto stored = h.db->insertSessions({makeSession(courseId, kToday, 600).withTopicId(topicId),
                                              makeSession(courseId, kToday, 700, SessionStatus::skipped),
                                              makeSession(courseId, kToday, 800, SessionStatus::done),
                                              makeSession(courseId, kToday, 1000)});
    planned = stored[0].id;
    skipped = stored[1].id;
    done = stored[2].id;
    later = stored[3].id;
  }
  std::int64_t courseId = 0, topicId = 0, planned = 0, skipped = 0, done = 0, later = 0;
};

TEST_F(PlanWorkTest, MarkDoneMovesTheTopicAndRefusesOthers) {
  AppState& s = start();
  // The rating is checked before the session is looked up: an unknown id with rating 0 reports the
  // rating, and only a valid rating brings up the missing session.
  EXPECT_EQ(errorOf([&] { s.markDone(12345, 0); }),
            "RangeError (selfAssessment): Invalid value: Not in inclusive range 1..5: 0");
  EXPECT_EQ(errorOf([&] { s.markDone(planned, 6); }),
            "RangeError (selfAssessment): Invalid value: Not in inclusive range 1..5: 6");
  EXPECT_EQ(errorOf([&] { s.markDone(12345, 3); }), "No session with id 12345.");
  EXPECT_EQ(errorOf([&] { s.markDone(skipped, 3); }), "Bad state: Only planned sessions can be completed");
  // Marking a done session done again is accepted and does nothing.
  s.markDone(done, 3);
  EXPECT_EQ(notifications, 0);

  // A rating of 4 moves the topic from box 2 to 3. Session and topic change together, with one
  // notification and one sync.
  s.markDone(planned, 4);
  EXPECT_EQ(s.sessions()->at(0).status, SessionStatus::done);
  EXPECT_EQ(s.sessions()->at(0).selfAssessment, 4);
  EXPECT_EQ(s.topics()->at(0).box, 3);
  // The review is dated at midnight of today, although the clock stands at 14:00.
  EXPECT_EQ(s.topics()->at(0).lastReviewedAt, LocalDateTime{kToday});
  EXPECT_EQ(h.db->loadTopics().at(0).box, 3);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(reminders.syncs.size(), 1u);
}

TEST_F(PlanWorkTest, TheFocusedMinutesBecomeTheLengthOfTheDoneSession) {
  AppState& s = start();
  // The session starts at 10:00 (600): it may last until midnight, 840 minutes.
  EXPECT_EQ(
      errorOf([&] { s.markDone(planned, 4, 0); }),
      "RangeError (focusedMinutes): The session must fit inside the day: Not in inclusive range 1..840: 0");
  EXPECT_EQ(
      errorOf([&] { s.markDone(planned, 4, 841); }),
      "RangeError (focusedMinutes): The session must fit inside the day: Not in inclusive range 1..840: 841");
  EXPECT_EQ(s.sessions()->at(0).status, SessionStatus::planned);
  EXPECT_EQ(notifications, 0);

  // Two focused minutes replace the planned 50, in memory and in the row.
  s.markDone(planned, 4, 2);
  EXPECT_EQ(s.sessions()->at(0).durationMinutes, 2);
  EXPECT_EQ(h.db->loadSessions().at(0).durationMinutes, 2);
  EXPECT_EQ(h.db->loadSessions().at(0).status, SessionStatus::done);
}

TEST_F(PlanWorkTest, ARatingWhoseTopicCannotBeStoredIsNotStoredEither) {
  AppState& s = start();
  // The trigger makes every update of a topic fail. The session's rating and the topic's box must
  // stand or fall together, so the session has to remain planned and the topic in box 2, on disk
  // as well as in memory.
  testing::runScript(
      h.dir.path() / "quessa.db",
      "CREATE TRIGGER full BEFORE UPDATE ON topics BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_THROW(s.markDone(planned, 4), StorageError);
  EXPECT_EQ(h.db->loadSessions().at(0).status, SessionStatus::planned);
  EXPECT_EQ(h.db->loadTopics().at(0).box, 2);
  EXPECT_EQ(s.sessions()->at(0).status, SessionStatus::planned);
  EXPECT_EQ(notifications, 0);
}

TEST_F(PlanWorkTest, ALowRatingStartsTheTopicOver) {
  start().markDone(planned, 1);
  EXPECT_EQ(h.state->topics()->at(0).box, 1);
}

TEST_F(PlanWorkTest, SkipAndMove) {
  AppState& s = start();
  EXPECT_EQ(errorOf([&] { s.markSkipped(done); }), "Bad state: Only planned sessions can be skipped");
  s.markSkipped(skipped);
  EXPECT_EQ(notifications, 0);

  EXPECT_EQ(errorOf([&] { s.moveSession(done, kToday, 600); }),
            "Bad state: Only planned sessions can be moved");
  // The session lasts 50 minutes, so the latest start is 1440 - 50 = 1390, where it ends at
  // midnight.
  EXPECT_EQ(
      errorOf([&] { s.moveSession(planned, kToday, 1391); }),
      "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1390: 1391");
  EXPECT_EQ(
      errorOf([&] { s.moveSession(planned, kToday, -1); }),
      "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1390: -1");
  // Only the day of the given time counts, so 20:00 today with minute 600 is where the session
  // already stands. Such a move must not set placedByHand either, or generating a plan would keep
  // the session as one the student placed.
  s.moveSession(planned, kToday + hours{20}, 600);  // the same day and minute
  EXPECT_EQ(notifications, 0);

  EXPECT_FALSE(s.sessions()->front().placedByHand);

  // A real move sets the mark and sorts the session anew: minute 1390 comes after 1000, so it is
  // last.
  s.moveSession(planned, kToday + hours{3}, 1390);
  EXPECT_EQ(s.sessions()->back().id, planned);
  EXPECT_EQ(s.sessions()->back().startMinute, 1390);
  EXPECT_TRUE(s.sessions()->back().placedByHand);
  EXPECT_TRUE(h.db->loadSessions().back().placedByHand);
  s.moveSession(planned, kToday - days{1} + hours{9}, 0);
  EXPECT_EQ(s.sessions()->front().id, planned);
  EXPECT_EQ(s.sessions()->front().date, kToday - days{1});
  EXPECT_EQ(h.db->loadSessions().front().id, planned);

  s.markSkipped(later);
  EXPECT_EQ(s.sessions()->back().status, SessionStatus::skipped);
  EXPECT_EQ(notifications, 3);
}

TEST_F(StateOperationsTest, GeneratingAPlanKeepsHistoryAndReplacesWhatIsPlanned) {
  const std::int64_t c = h.db->insertCourse(makeCourse("Algebra"));
  // Yesterday's planned session and today's done one must stay; the planned ones at 540, today and
  // in three days, are replaced.
  h.db->insertSessions({makeSession(c, kToday - days{1}, 600),
                        makeSession(c, kToday, 480, SessionStatus::done), makeSession(c, kToday, 540),
                        makeSession(c, kToday + days{3}, 540)});
  AppState& s = start();
  const std::int64_t created = s.generatePlan();
  EXPECT_GT(created, 0);
  std::vector<std::string> kept;
  for (const auto& session : *s.sessions())
    if (session.date < kToday || session.status != SessionStatus::planned)
      kept.push_back(toDateText(session.date).substr(0, 10) + " " + std::to_string(session.startMinute));
  EXPECT_THAT(kept, ElementsAre("2025-03-06 600", "2025-03-07 480"));
  const auto fresh = std::count_if(s.sessions()->begin(), s.sessions()->end(), [](const StudySession& x) {
    return x.status == SessionStatus::planned && x.date >= kToday;
  });
  // If an old planned session had survived from today on, this count would exceed what
  // generatePlan returned.
  EXPECT_EQ(fresh, created);
  EXPECT_EQ(h.db->loadSessions().size(), s.sessions()->size());
  for (const auto& session : *s.sessions()) EXPECT_GT(session.id, 0);
  EXPECT_TRUE(std::is_sorted(s.sessions()->begin(), s.sessions()->end(), list_edits::byDateThenStart));
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(reminders.syncs.size(), 1u);
}

TEST_F(StateOperationsTest, GeneratingAPlanKeepsTheSessionsTheStudentPlacedFromTodayOn) {
  const std::int64_t c = h.db->insertCourse(makeCourse("Algebra"));
  h.db->insertSessions({makeSession(c, kToday - days{1}, 600).withPlacedByHand(true),
                        makeSession(c, kToday + days{1}, 1080).withPlacedByHand(true),
                        makeSession(c, kToday + days{1}, 700)});
  AppState& s = start();
  const std::int64_t yesterday = s.sessions()->at(0).id;
  const std::int64_t placed = s.sessions()->at(2).id;  // after tomorrow's 700
  const std::int64_t created = s.generatePlan();
  const auto stays = [&](std::int64_t id) {
    return std::any_of(s.sessions()->begin(), s.sessions()->end(),
                       [id](const StudySession& x) { return x.id == id; });
  };
  EXPECT_TRUE(stays(yesterday));
  EXPECT_TRUE(stays(placed));
  // Yesterday's session and the placed one stay beside the created ones; the unplaced one at 700
  // is replaced.
  EXPECT_EQ(s.sessions()->size(), static_cast<std::size_t>(created) + 2);
  EXPECT_EQ(h.db->loadSessions().size(), s.sessions()->size());
  // No other session may begin at the same time as the placed one.
  for (const StudySession& x : *s.sessions())
    EXPECT_FALSE(x.id != placed && x.date == kToday + days{1} && x.startMinute == 1080);
}

TEST_F(StateOperationsTest, AFailedWriteChangesNothingAndNotifiesNobody) {
  AppState& s = start();
  s.addCourse(makeCourse("A"));
  // With its table gone the insert must fail; the task may enter the list only if the write
  // succeeded.
  testing::runScript(h.dir.path() / "quessa.db", "DROP TABLE tasks");
  const int before = notifications;
  EXPECT_THROW(s.addTask(makeTask("Essay", kToday)), StorageError);
  EXPECT_TRUE(s.tasks()->empty());
  EXPECT_EQ(notifications, before);
}

TEST_F(StateOperationsTest, RestoreDetachesTasksOfMissingCoursesAndKeepsAppearance) {
  AppState& s = start();
  s.setThemeMode(ThemeMode::light);
  BackupData data;
  // Courses, tasks and sessions are given out of order, so the checks below also show that the
  // restored lists are sorted: courses by name, tasks by due time, sessions by date.
  data.courses = {makeCourse("B", 5), makeCourse("A", 6)};
  data.tasks = {makeTask("orphan", kToday + days{3}, 1).withCourseId(99),
                makeTask("mine", kToday + days{1}, 2).withCourseId(5)};
  data.sessions = {makeSession(6, kToday + days{2}, 600, SessionStatus::planned, 8),
                   makeSession(5, kToday + days{1}, 600, SessionStatus::planned, 9)};
  data.availability = Availability({{6, 300}, {1, 0}});
  data.settings = PlannerSettings{25, 5, 600, 0};
  s.restoreBackup(data);

  EXPECT_EQ(s.courses()->front().name, "A");
  EXPECT_EQ(s.tasks()->front().title, "mine");
  EXPECT_EQ(s.tasks()->back().courseId, std::nullopt);
  EXPECT_EQ(s.sessions()->front().id, 9);
  EXPECT_EQ(s.availability().minutesFor(6), 300);
  EXPECT_EQ(s.settings().sessionMinutes, 25);
  EXPECT_EQ(s.themeMode(), ThemeMode::light);
  EXPECT_EQ(h.preferences.getString("planner_settings"), data.settings.toJson().dump());
  EXPECT_EQ(reminders.syncs.back().sessions.size(), 2u);

  BackupData invalid = data;
  invalid.settings.breakMinutes = -1;
  EXPECT_EQ(errorOf([&] { s.restoreBackup(invalid); }),
            "Invalid argument (breakMinutes): must be between 0 and 1440: -1");
  // An exam is not detached from a missing course as a task is: course 77 makes the whole restore
  // fail, and the two courses restored before remain.
  BackupData dangling = data;
  dangling.exams = {Exam{1, 77, "Final", kToday}};
  EXPECT_THROW(s.restoreBackup(dangling), StorageError);
  EXPECT_EQ(h.db->loadCourses().size(), 2u);

  // Deleting the data empties the records and the reminders, but keeps availability, settings and
  // theme.
  s.deleteAllData();
  EXPECT_TRUE(s.courses()->empty());
  EXPECT_TRUE(h.db->loadTasks().empty());
  EXPECT_EQ(s.availability().minutesFor(6), 300);
  EXPECT_EQ(s.settings().sessionMinutes, 25);
  EXPECT_EQ(s.themeMode(), ThemeMode::light);
  EXPECT_TRUE(reminders.syncs.back().sessions.empty());
}

TEST_F(StateOperationsTest, SettersWriteThePreferenceStore) {
  AppState& s = start();
  // Days that are not given are written as 0, so the stored text names all seven.
  s.setAvailability(Availability({{1, 30}, {2, 0}}));
  s.setSettings(PlannerSettings{45, 15, 1020, 5});
  s.setThemeFlavor(AppThemeFlavor::highContrast);
  s.setNotificationsEnabled(false);
  EXPECT_EQ(h.preferences.getString("availability"), R"({"1":30,"2":0,"3":0,"4":0,"5":0,"6":0,"7":0})");
  EXPECT_EQ(h.preferences.getString("planner_settings"),
            R"({"sessionMinutes":45,"breakMinutes":15,"studyStartMinute":1020,"reminderMinutesBefore":5})");
  EXPECT_EQ(h.preferences.getString("theme_flavor"), "highContrast");
  EXPECT_EQ(h.preferences.getBool("notifications_enabled"), false);
  EXPECT_EQ(notifications, 4);
  EXPECT_EQ(reminders.syncs.size(), 1u);  // only the notification switch resynchronises

  EXPECT_EQ(errorOf([&] {
              s.setSettings(PlannerSettings{0, 10, 1080, 10});
            }),
            "Invalid argument (sessionMinutes): must be between 1 and 1440: 0");
  EXPECT_EQ(s.settings().sessionMinutes, 45);
}

TEST_F(StateOperationsTest, LanguageSwitchesTheRemindersToo) {
  const std::int64_t c = h.db->insertCourse(makeCourse("Algebra"));
  h.db->insertSessions({makeSession(c, kToday + days{1}, 600)});
  AppState& s = start();
  EXPECT_EQ(errorOf([&] { s.setLanguage("de"); }), "Invalid argument (code): Unsupported language: \"de\"");
  EXPECT_EQ(s.languageCode(), "en");
  EXPECT_EQ(notifications, 0);

  std::vector<std::string> order;
  // This listener notes the language it sees when called, so it would expose a notification sent
  // before the switch.
  s.addListener([&] { order.push_back("notified in " + s.languageCode()); });
  s.setLanguage("es");
  EXPECT_EQ(h.preferences.getString("language_code"), "es");
  ASSERT_EQ(reminders.syncs.size(), 1u);
  EXPECT_EQ(reminders.syncs[0].language, "es");
  EXPECT_EQ(reminders.syncs[0].sessions.size(), 1u);
  EXPECT_THAT(order, ElementsAre("notified in es"));

  // Switching notifications off is sent as a sync with no sessions, not left out.
  s.setNotificationsEnabled(false);
  EXPECT_TRUE(reminders.syncs.back().sessions.empty());
}

TEST_F(StateOperationsTest, AFailingReminderServiceNeverFailsAnOperation) {
  AppState& s = start();
  // Set only after start(), so that loading is not affected. The task must be kept and announced
  // even though its sync fails.
  reminders.failing = true;
  EXPECT_NO_THROW(s.addTask(makeTask("Essay", kToday + days{1})));
  EXPECT_EQ(s.tasks()->size(), 1u);
  EXPECT_EQ(notifications, 1);
}

TEST_F(StateOperationsTest, AThrowingListenerNeitherFailsTheWriteNorSilencesTheOthers) {
  AppState& s = start();
  std::vector<std::string> heard;
  // Stands between the counter added by start() and the listener below, so both neighbours show
  // that calling goes on. The error ends up on stderr.
  s.addListener([] { throw std::runtime_error("screen gone"); });
  s.addListener([&] { heard.push_back("after"); });
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(s.addCourse(makeCourse("Algebra")));
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("screen gone"));
  EXPECT_THAT(heard, ElementsAre("after"));
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(h.db->loadCourses().size(), 1u);
}

// Keeps values in memory, but refuses to keep those under `failing`, as a full disk would.
struct FailingPreferenceStore : MemoryPreferenceStore {
  void setString(std::string_view key, std::string_view value) override {
    // Thrown before the base class is called, so the former value stays in place.
    if (failing.contains(std::string(key))) throw StorageError("No space left on device");
    MemoryPreferenceStore::setString(key, value);
  }
  // Read at each write of a string, so a test can let loading pass and name the failing keys
  // afterwards.
  std::set<std::string> failing;
};

TEST_F(StateOperationsTest, ARestoreWhoseSettingsCannotBeKeptSaysWhatWasRestored) {
  BackupData data;
  data.courses = {makeCourse("Restored", 5)};
  data.sessions = {makeSession(5, kToday + days{2}, 600, SessionStatus::planned, 9),
                   makeSession(5, kToday + days{3}, 600, SessionStatus::planned, 10)};
  data.availability = Availability({{6, 300}});
  data.settings = PlannerSettings{25, 5, 600, 0};
  struct Case {
    std::set<std::string> failing;
    std::string error;
    bool availabilityKept;
  };
  // The message must tell apart what was kept and what was not. Both cases fail on the planner
  // settings, so these stay at their defaults in each; only the second keeps the restored
  // availability.
  const Case cases[] = {
      {{"availability", "planner_settings"},
       "The records were restored, but the study availability and the planner settings could not be saved; "
       "the previous ones stay: No space left on device",
       false},
      {{"planner_settings"},
       "The records and the study availability were restored, but the planner settings could not be saved; "
       "the previous ones stay: No space left on device",
       true},
  };
  for (const Case& c : cases) {
    // Old rows are put back and the preferences are new in each round, so nothing restored in the
    // first case can make the second pass.
    h.db->replaceAll({makeCourse("Old", 1)}, {}, {makeSession(1, kToday + days{1}, 600)}, {});
    FailingPreferenceStore preferences;
    AppState s(*h.db, preferences, &reminders, [this] { return h.now; });
    s.load();
    int heard = 0;
    s.addListener([&] { ++heard; });
    reminders.syncs.clear();
    preferences.failing = c.failing;

    std::string error;
    // Only this type is caught: another exception would fail the test, and none at all leaves
    // error empty and fails the comparison.
    try {
      s.restoreBackup(data);
    } catch (const SettingsNotRestoredError& raised) {
      error = raised.what();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(s.courses()->front().name, "Restored");
    EXPECT_EQ(h.db->loadCourses().front().name, "Restored");
    EXPECT_EQ(s.sessions()->size(), 2u);
    EXPECT_EQ(reminders.syncs.back().sessions.size(), 2u);
    EXPECT_EQ(heard, 1) << "the window must show the restored records";
    EXPECT_EQ(s.availability().minutesFor(6),
              c.availabilityKept ? 300 : Availability::defaults().minutesFor(6));
    EXPECT_EQ(s.settings().sessionMinutes, PlannerSettings::defaults().sessionMinutes);
  }

  // Nothing to write when the restored availability and settings are those in use already.
  FailingPreferenceStore preferences;
  // Every write of these two keys would fail now, so a restore that does not throw has skipped
  // them. The values restored are taken from s itself, which loaded them from an empty store.
  preferences.failing = {"availability", "planner_settings"};
  AppState s(*h.db, preferences, nullptr, [this] { return h.now; });
  s.load();
  BackupData same = data;
  same.availability = s.availability();
  same.settings = s.settings();
  EXPECT_NO_THROW(s.restoreBackup(same));
}

}  // namespace
}  // namespace orvane
