/*
 * These tests check what AppDatabase stores, changes and deletes, and what remains when a write is
 * refused. Each test fills an empty database through the insert calls or replaceAll, performs the
 * write in question and loads the records again to compare. Parents go in before the records that
 * refer to them, because foreign keys are enforced. Writes that touch several rows must take
 * effect as a whole or leave the earlier rows as they were.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/errors.h"
#include "storage/app_database.h"
#include "support/error_text.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using testing::makeCourse;
using testing::makeExam;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTask;
using testing::makeTopic;

// Comparing the JSON text covers every field that toJson writes in one step, and a mismatch shows
// both records in readable form.
template <typename Record>
std::vector<std::string> asJson(const std::vector<Record>& records) {
  std::vector<std::string> texts;
  for (const Record& r : records) texts.push_back(r.toJson().dump());
  return texts;
}

// The directory is declared before the database because members are initialised in that order and
// open needs the path. The fixed day keeps the tests independent of the current date.
class RecordWritesTest : public ::testing::Test {
 protected:
  RecordWritesTest() : db(AppDatabase::open(dir.path())) {}

  testing::TempDir dir;
  std::unique_ptr<AppDatabase> db;
  const CalendarDay day = local_days{2025y / 3 / 7};
};

TEST_F(RecordWritesTest, EveryRecordComesBackAsWritten) {
  // The name mixes a non-ASCII letter, quotes and SQL text. It comes back unchanged only if it is
  // treated as a value and not as part of a statement.
  Course course = makeCourse("Álgebra \"lineal\"; DROP TABLE courses;--");
  course.origin = CourseOrigin::imported;
  course = course.withId(db->insertCourse(course));
  // The 5 microseconds would be lost if times were stored in whole milliseconds, so this checks
  // the full precision.
  Topic topic = makeTopic(course.id, "Groups").withLastReviewedAt(day + hours{9} + microseconds{5});
  topic = topic.withId(db->insertTopic(topic));
  // The exam is built by hand around the id that the insert returned, so "Final" has to match the
  // name makeExam gives.
  const Exam exam{db->insertExam(makeExam(course.id, day)), course.id, "Final", day};
  ClassMeeting meeting = makeMeeting(course.id, 2, 540);
  meeting.location = "B12";
  meeting = meeting.withId(db->insertClassMeeting(meeting));
  PlannerTask task = makeTask("Essay", day + hours{10}).withCourseId(course.id).withReminderMinutesBefore(15);
  task = task.withId(db->insertTask(task));
  // The returned sessions carry the ids they were stored under, so they can be compared with the
  // loaded ones directly.
  const auto sessions = db->insertSessions(
      {makeSession(course.id, day, 600).withTopicId(topic.id), makeSession(course.id, day, 700)});

  EXPECT_THAT(asJson(db->loadCourses()), ElementsAre(course.toJson().dump()));
  EXPECT_THAT(asJson(db->loadTopics()), ElementsAre(topic.toJson().dump()));
  EXPECT_THAT(asJson(db->loadExams()), ElementsAre(exam.toJson().dump()));
  EXPECT_THAT(asJson(db->loadClassMeetings()), ElementsAre(meeting.toJson().dump()));
  EXPECT_THAT(asJson(db->loadTasks()), ElementsAre(task.toJson().dump()));
  EXPECT_EQ(asJson(db->loadSessions()), asJson(sessions));
  EXPECT_EQ(sessions.at(0).id, 1);
  EXPECT_EQ(sessions.at(1).id, 2);
}

TEST_F(RecordWritesTest, UpdatesChangeTheirRowOnly) {
  const std::int64_t a = db->insertCourse(makeCourse("A"));
  const std::int64_t b = db->insertCourse(makeCourse("B"));
  // The row is chosen by the id inside the record. The second course is there to show that its
  // name stays as it was.
  db->updateCourse(makeCourse("A2", a));
  Topic topic = makeTopic(a, "T").withId(db->insertTopic(makeTopic(a, "T")));
  topic.courseId = b;  // a topic never changes course
  // The record passed in names course b, but the stored row must keep course a while its box
  // becomes 3, so the update does not write the course.
  db->updateTopic(topic.withBox(3));
  const StudySession session = db->insertSessions({makeSession(a, day, 600)}).at(0);
  db->updateSession(session.withStatus(SessionStatus::done).withSelfAssessment(4));

  EXPECT_THAT(testing::queryRows(dir.path() / "quessa.db", "SELECT name FROM courses ORDER BY id"),
              ElementsAre("A2", "B"));
  EXPECT_EQ(db->loadTopics().at(0).courseId, a);
  EXPECT_EQ(db->loadTopics().at(0).box, 3);
  EXPECT_EQ(db->loadSessions().at(0).selfAssessment, 4);
}

TEST_F(RecordWritesTest, WritesAimedAtRecordsNoLongerStoredRaiseAndChangeNothing) {
  const std::int64_t course = db->insertCourse(makeCourse("A"));
  const std::int64_t topic = db->insertTopic(makeTopic(course, "T"));
  db->insertSessions({makeSession(course, day, 600).withTopicId(topic)});
  // The few inserts above hand out small ids, so 99 belongs to no record of any kind.
  const std::int64_t gone = 99;
  // The name labels a failing case in the test output, refusal is the exact message expected, and
  // run performs the write.
  struct Write {
    const char* name;
    const char* refusal;
    std::function<void()> run;
  };
  const std::vector<Write> writes = {
      {"updateCourse", "No course with id 99.", [&] { db->updateCourse(makeCourse("ghost", gone)); }},
      {"deleteCourse", "No course with id 99.", [&] { db->deleteCourse(gone); }},
      {"updateTopic", "No topic with id 99.", [&] { db->updateTopic(makeTopic(course, "ghost", gone)); }},
      {"deleteTopic", "No topic with id 99.", [&] { db->deleteTopic(gone); }},
      {"deleteExam", "No exam with id 99.", [&] { db->deleteExam(gone); }},
      {"updateClassMeeting", "No class meeting with id 99.",
       [&] { db->updateClassMeeting(makeMeeting(course, 1, 600).withId(gone)); }},
      {"deleteClassMeeting", "No class meeting with id 99.", [&] { db->deleteClassMeeting(gone); }},
      {"updateTask", "No task with id 99.", [&] { db->updateTask(makeTask("ghost", day, gone)); }},
      {"deleteTask", "No task with id 99.", [&] { db->deleteTask(gone); }},
      {"updateSession", "No session with id 99.",
       [&] { db->updateSession(makeSession(course, day, 700).withId(gone)); }},
  };
  for (const Write& write : writes) {
    // The trace adds the name of the write to a failure message, since the checks for all writes
    // share the same line.
    SCOPED_TRACE(write.name);
    EXPECT_EQ(testing::errorOf(write.run), write.refusal);
  }
  EXPECT_EQ(db->loadCourses().at(0).name, "A");
  EXPECT_EQ(db->loadTopics().at(0).name, "T");
  EXPECT_EQ(db->loadSessions().at(0).startMinute, 600);

  // A write that stores the values the row already holds still found its record.
  EXPECT_EQ(testing::errorOf([&] { db->updateCourse(makeCourse("A", course)); }), "");
}

TEST_F(RecordWritesTest, DeletesCascadeAndDetach) {
  const std::int64_t course = db->insertCourse(makeCourse("A"));
  const std::int64_t other = db->insertCourse(makeCourse("B"));
  // This topic belongs to the course that stays, so it and the session using it must survive the
  // deletion of the first course.
  const std::int64_t topic = db->insertTopic(makeTopic(other, "T"));
  db->insertTopic(makeTopic(course, "gone"));
  db->insertExam(makeExam(course, day));
  db->insertClassMeeting(makeMeeting(course, 1, 600));
  db->insertSessions({makeSession(course, day, 600), makeSession(other, day, 700).withTopicId(topic)});
  db->insertTask(makeTask("T", day).withCourseId(course));

  db->deleteCourse(course);
  EXPECT_EQ(db->loadExams().size(), 0u);
  EXPECT_EQ(db->loadClassMeetings().size(), 0u);
  EXPECT_EQ(db->loadTopics().size(), 1u);
  // A task is not deleted with its course. It stays and just loses the reference.
  EXPECT_EQ(db->loadTasks().at(0).courseId, std::nullopt);
  // ASSERT stops the test if the count is wrong, so the later at(0) really looks at the session of
  // the other course.
  ASSERT_EQ(db->loadSessions().size(), 1u);

  db->deleteTopic(topic);
  // Deleting the topic keeps the session and clears its topic, unlike deleting a course, which
  // removes its sessions.
  EXPECT_EQ(db->loadSessions().at(0).topicId, std::nullopt);
}

TEST_F(RecordWritesTest, IdsOfDeletedRowsAreNeverReused) {
  const std::int64_t course = db->insertCourse(makeCourse("A"));
  // The ten sessions are identical copies, and each still gets an id of its own, here 1 to 10.
  std::vector<StudySession> ten(10, makeSession(course, day, 600));
  db->insertSessions(ten);
  db->deletePlannedSessionsFrom(day);
  // An empty list is accepted, returns nothing and uses up no id.
  EXPECT_TRUE(db->insertSessions({}).empty());
  // The table is empty again at this point, so numbering from the largest remaining id would start
  // over at 1. The expected 11 shows that used ids are remembered.
  EXPECT_EQ(db->insertSessions({makeSession(course, day, 600)}).at(0).id, 11);
}

TEST_F(RecordWritesTest, DeletingPlannedSessionsKeepsHistoryAndThePast) {
  const std::int64_t c = db->insertCourse(makeCourse("A"));
  db->insertSessions({makeSession(c, day - days{1}, 600), makeSession(c, day, 600, SessionStatus::done),
                      makeSession(c, day, 700, SessionStatus::skipped), makeSession(c, day, 800),
                      makeSession(c, day + days{3}, 800)});
  // The moment given is 14:00, minute 840, yet the planned session at minute 800 of that day goes
  // too, so the cut is made by whole days. The planned session of the day before stays, as do the
  // done and skipped ones.
  db->deletePlannedSessionsFrom(day + hours{14});
  std::vector<std::string> left;
  for (const auto& s : db->loadSessions())
    left.push_back(toDateText(s.date).substr(0, 10) + " " + std::string(nameOf(s.status)));
  EXPECT_THAT(left, ElementsAre("2025-03-06 planned", "2025-03-07 done", "2025-03-07 skipped"));
}

TEST_F(RecordWritesTest, ReplaceAllKeepsIdsOrChangesNothing) {
  db->insertCourse(makeCourse("old"));
  // The ids are chosen by hand and refer to one another: the exam, session, topic, meeting and
  // task name course 40, and the session names topic 12. If new ids were assigned, these
  // references would break.
  db->replaceAll({makeCourse("A", 40)}, {makeExam(40, day, 7)},
                 {makeSession(40, day, 600).withTopicId(12).withId(3)}, {makeTopic(40, "T", 12)},
                 {makeMeeting(40, 1, 600, 5)}, {makeTask("T", day, 9).withCourseId(40)});
  EXPECT_EQ(db->loadCourses().at(0).id, 40);
  EXPECT_EQ(db->loadExams().at(0).id, 7);
  EXPECT_EQ(db->loadSessions().at(0).topicId, 12);
  EXPECT_EQ(db->loadTasks().at(0).id, 9);

  // An exam of a course that is not restored breaks a foreign key: the previous data stays.
  EXPECT_THROW(db->replaceAll({makeCourse("B", 1)}, {makeExam(2, day, 1)}, {}, {}), StorageError);
  // The old course 40 must be back even though replacing the data involves removing it, so removal
  // and insertion have to succeed or fail together.
  EXPECT_EQ(db->loadCourses().at(0).id, 40);
  EXPECT_EQ(db->loadSessions().size(), 1u);

  // Meetings and tasks are not passed here, and the checks below expect none, so leaving them out
  // clears them instead of keeping the old ones.
  db->replaceAll({}, {}, {}, {});
  EXPECT_TRUE(db->loadCourses().empty());
  EXPECT_TRUE(db->loadTasks().empty());
  EXPECT_TRUE(db->loadClassMeetings().empty());
}

TEST_F(RecordWritesTest, ReplacingThePlanIsAllOrNothing) {
  const std::int64_t c = db->insertCourse(makeCourse("A"));
  db->insertSessions({makeSession(c, day, 600), makeSession(c, day + days{1}, 600)});
  // No course has the id c + 1, so storing the new plan fails. Both earlier sessions must still be
  // there, which means the deletion is undone with it.
  EXPECT_THROW(db->replacePlannedSessionsFrom(day, {makeSession(c + 1, day, 700)}), StorageError);
  EXPECT_EQ(db->loadSessions().size(), 2u);
  // The plan from that day on includes the session of the following day, so both old ones make way
  // for the single new one.
  const auto stored = db->replacePlannedSessionsFrom(day, {makeSession(c, day, 700)});
  ASSERT_EQ(db->loadSessions().size(), 1u);
  EXPECT_EQ(db->loadSessions().at(0).id, stored.at(0).id);
}

TEST_F(RecordWritesTest, AFailedBulkInsertStoresNone) {
  const std::int64_t c = db->insertCourse(makeCourse("A"));
  // The first session is valid on its own and the second names a course that does not exist. The
  // failure of the second must also take back the first.
  EXPECT_THROW(db->insertSessions({makeSession(c, day, 600), makeSession(c + 1, day, 700)}), StorageError);
  EXPECT_TRUE(db->loadSessions().empty());
}

// A failed foreign key by itself does not say which reference was wrong, so the message has to be
// worked out. The last two cases use the same call and differ in whether the course or the topic
// is gone.
TEST_F(RecordWritesTest, AWriteThatRefersToAGoneRecordSaysWhichIsGone) {
  const std::int64_t course = db->insertCourse(makeCourse("A"));
  const std::int64_t gone = 99;
  struct Write {
    const char* name;
    const char* refusal;
    std::function<void()> run;
  };
  const std::vector<Write> writes = {
      {"insertTopic", "That course no longer exists.", [&] { db->insertTopic(makeTopic(gone, "T")); }},
      {"insertExam", "That course no longer exists.", [&] { db->insertExam(makeExam(gone, day)); }},
      {"insertClassMeeting", "That course no longer exists.",
       [&] { db->insertClassMeeting(makeMeeting(gone, 1, 600)); }},
      {"insertTask", "That course no longer exists.",
       [&] { db->insertTask(makeTask("T", day).withCourseId(gone)); }},
      {"insertSessions", "That course no longer exists.",
       [&] { db->insertSessions({makeSession(gone, day, 600)}); }},
      {"insertSessions with a gone topic", "That topic no longer exists.",
       [&] { db->insertSessions({makeSession(course, day, 600).withTopicId(gone)}); }},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    EXPECT_EQ(testing::errorOf(write.run), write.refusal);
  }
  // The topic case names an existing course, so this also shows that a session with one good
  // reference is not stored.
  EXPECT_TRUE(db->loadSessions().empty());
}

TEST_F(RecordWritesTest, IdsUsedUpAreRefusedAsSuch) {
  const std::int64_t course = db->insertCourse(makeCourse("A"));
  // Inserting assigns ids, so the largest possible one can be put in place just through
  // replaceAll, which keeps the ids it is given.
  StudySession last = makeSession(course, day, 600).withId(std::numeric_limits<std::int64_t>::max());
  db->replaceAll({makeCourse("A", course)}, {}, {last}, {});
  // With AUTOINCREMENT, SQLite does not look for a free smaller id once the largest has been used.
  // The insert fails, and the caller gets a message that names the cause.
  EXPECT_EQ(testing::errorOf([&] { db->insertSessions({makeSession(course, day, 700)}); }),
            "No new session can be stored: session ids have reached their largest value.");
  EXPECT_EQ(db->loadSessions().size(), 1u);
}

}  // namespace
}  // namespace orvane
