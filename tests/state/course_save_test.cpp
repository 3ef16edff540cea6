// A course saved with its timetable, exams and topics at once: all of it or none of it, and never over
// records that another program put in place meanwhile.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/errors.h"
#include "support/error_text.h"
#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using testing::errorOf;
using testing::kToday;
using testing::makeCourse;
using testing::makeExam;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTopic;

// Every record of every table, as one text, to tell whether anything at all was written.
std::string storedText(AppDatabase& db) {
  // The tables are added in a fixed order, so equal texts mean equal records in all six of them,
  // ids included.
  Json all = Json::array();
  for (const auto& r : db.loadCourses()) all.push_back(r.toJson());
  for (const auto& r : db.loadClassMeetings()) all.push_back(r.toJson());
  for (const auto& r : db.loadExams()) all.push_back(r.toJson());
  for (const auto& r : db.loadTopics()) all.push_back(r.toJson());
  for (const auto& r : db.loadSessions()) all.push_back(r.toJson());
  for (const auto& r : db.loadTasks()) all.push_back(r.toJson());
  return all.dump();
}

// Works for any record with a name and keeps the order given, so the tests check the order as well
// as the content.
template <typename Record>
std::vector<std::string> namesOf(const std::vector<Record>& records) {
  std::vector<std::string> names;
  for (const Record& record : records) names.push_back(record.name);
  return names;
}

std::vector<std::int64_t> weekdaysOf(const std::vector<ClassMeeting>& meetings) {
  std::vector<std::int64_t> weekdays;
  for (const ClassMeeting& meeting : meetings) weekdays.push_back(meeting.weekday);
  return weekdays;
}

class CourseSaveTest : public ::testing::Test {
 protected:
  CourseSaveTest() { seed(); }

  // A new database holding Algebra with classes on Monday and Tuesday, two exams, two topics and a
  // session on the second topic; Physics beside it, untouched by every save.
  void seed() {
    // Replaces the whole harness, database included. References to the state of the old one are
    // dead afterwards, which is why the tests that seed again in a loop also call start() again.
    h = std::make_unique<testing::StateHarness>(kToday + hours{9});
    AppState& s = h->load();
    course = s.addCourse(makeCourse("Algebra")).id;
    other = s.addCourse(makeCourse("Physics")).id;
    s.addClassMeeting(makeMeeting(course, 1, 600));
    s.addClassMeeting(makeMeeting(course, 2, 600));
    s.addClassMeeting(makeMeeting(other, 3, 600));
    // An id of 0 marks a record not stored yet; the database gives it its id.
    s.addExam(Exam{0, course, "Midterm", kToday + days{20}});
    s.addExam(Exam{0, course, "Final", kToday + days{60}});
    s.addTopic(makeTopic(course, "Groups"));
    topicWithSession = s.addTopic(makeTopic(course, "Rings")).id;
    s.addTopic(makeTopic(other, "Optics"));
    // Goes straight to the database, so the state loaded above does not know this session; start()
    // loads again and picks it up.
    h->db->insertSessions({makeSession(course, kToday + days{1}, 600).withTopicId(topicWithSession)});
  }

  // Loads the seeded records into a state with recorded reminders, then clears both records of
  // activity, so that a test counts only what its own save causes.
  AppState& start() {
    AppState& s = h->load(&reminders);
    s.addListener([this] { ++notifications; });
    notifications = 0;
    reminders.syncs.clear();
    return s;
  }

  // What the editor would hand over after: renaming the course, moving Monday's class to Thursday,
  // dropping Tuesday's, adding one on Friday, dropping the midterm, adding a resit, dropping "Rings"
  // and adding "Fields".
  CourseEdit fullEdit(const AppState& s) const {
    // The edit carries the records as they were opened beside the edited copy. The save needs
    // both: their difference tells what to write, and the opened ones show whether the database
    // still holds what the editor saw.
    CourseEdit edit{s.courseRecords(course), *s.courseRecords(course)};
    CourseRecords& e = edit.edited;
    e.course.name = "Linear Algebra";
    // The id stays as it was, so this is a change to a stored class and not a removal with an
    // addition.
    e.meetings[0].weekday = 4;
    e.meetings.erase(e.meetings.begin() + 1);
    e.meetings.push_back(makeMeeting(course, 5, 480));
    e.exams.erase(e.exams.begin());
    e.exams.push_back(Exam{0, course, "Resit", kToday + days{90}});
    // "Rings" is the topic the seeded session refers to, so removing it also changes a session.
    e.topics.pop_back();
    // The topic carries course id 0; the save has to fill in the real one.
    e.topics.push_back(makeTopic(0, "Fields"));
    return edit;
  }

  // What a later start of the program would load, beside the state under test.
  std::unique_ptr<AppState> stored() const {
    // Built without reminders and over the same database, so it shows what was written,
    // independent of the lists the other state keeps in memory.
    auto state =
        std::make_unique<AppState>(*h->db, h->preferences, nullptr, [] { return kToday + hours{9}; });
    state->load();
    return state;
  }

  std::filesystem::path file() const { return h->dir.path() / "quessa.db"; }

  std::unique_ptr<testing::StateHarness> h;
  testing::RecordingReminders reminders;
  int notifications = 0;
  std::int64_t course = 0;
  std::int64_t other = 0;
  std::int64_t topicWithSession = 0;
};

TEST_F(CourseSaveTest, AnEditIsWrittenWholeAndAnnouncedOnce) {
  AppState& s = start();
  const CourseEdit edit = fullEdit(s);
  const Course saved = s.saveCourse(edit);
  EXPECT_EQ(saved.id, course);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(reminders.syncs.size(), 1u) << "reminders name the course";

  // Memory and the database agree, and Physics is as it was.
  const auto reloaded = stored();
  // The same checks run on both states, since a save could update one side correctly and miss the
  // other.
  for (const AppState* state : {&s, reloaded.get()}) {
    const CourseRecords records = *state->courseRecords(course);
    EXPECT_EQ(records.course.name, "Linear Algebra");
    EXPECT_THAT(weekdaysOf(records.meetings), ElementsAre(4, 5));
    EXPECT_THAT(namesOf(records.exams), ElementsAre("Final", "Resit"));
    EXPECT_THAT(namesOf(records.topics), ElementsAre("Groups", "Fields"));
    // The session itself survives the removal of its topic and only loses the reference.
    EXPECT_EQ(state->sessions()->at(0).topicId, std::nullopt) << "its topic was removed";
    EXPECT_THAT(weekdaysOf(state->classMeetingsFor(other)), ElementsAre(3));
    // "Groups" and "Fields" of the edited course, and "Optics" of the other.
    EXPECT_EQ(state->topics()->size(), 3u);
  }
  EXPECT_EQ(s.courseRecords(course)->meetings[0].id, edit.opened->meetings[0].id)
      << "an edited class keeps its id";
}

TEST_F(CourseSaveTest, ANewCourseIsStoredWithItsRecords) {
  AppState& s = start();
  // The opened records are left empty, which is what makes this a new course.
  CourseEdit edit;
  edit.edited.course = makeCourse("Chemistry");
  // Set wrongly on purpose: a course saved from the editor counts as created, whatever the edit
  // says.
  edit.edited.course.origin = CourseOrigin::imported;
  edit.edited.meetings = {makeMeeting(0, 2, 840)};
  edit.edited.exams = {makeExam(0, kToday + days{30})};
  edit.edited.topics = {makeTopic(0, "Bonds"), makeTopic(0, "Acids")};
  const Course saved = s.saveCourse(edit);
  EXPECT_GT(saved.id, other);
  EXPECT_EQ(saved.origin, CourseOrigin::created);
  const CourseRecords records = *stored()->courseRecords(saved.id);
  // The records were handed over with course id 0 and must come out with the id the new course
  // received.
  EXPECT_EQ(records.meetings.at(0).courseId, saved.id);
  EXPECT_EQ(records.exams.at(0).courseId, saved.id);
  EXPECT_THAT(namesOf(records.topics), ElementsAre("Bonds", "Acids"));
  EXPECT_EQ(notifications, 1);
}

TEST_F(CourseSaveTest, AFailedCheckWritesNothing) {
  AppState& s = start();
  const std::string before = storedText(*h->db);
  struct Case {
    const char* what;
    void (*spoil)(CourseRecords&);
    std::string error;
  };
  // Apart from the course name, each case spoils the last record of its list, so a save that wrote
  // while it checked would already have stored something. A class starting at minute 1400 has 40
  // minutes left before midnight at 1440, fewer than it lasts. The id 999 belongs to no opened
  // exam, so it is refused rather than taken for an addition.
  const Case cases[] = {
      {"blank course name", [](CourseRecords& e) { e.course.name = " "; },
       "Invalid argument(s): Course name cannot be empty"},
      {"class past midnight", [](CourseRecords& e) { e.meetings.back().startMinute = 1400; },
       "Invalid argument(s): The class runs past midnight"},
      {"blank exam", [](CourseRecords& e) { e.exams.back().name = ""; },
       "Invalid argument(s): Exam name cannot be empty"},
      {"blank topic", [](CourseRecords& e) { e.topics.back().name = "  "; },
       "Invalid argument(s): Topic name cannot be empty"},
      {"a record the editor never opened", [](CourseRecords& e) { e.exams.back().id = 999; },
       "No exam with id 999."},
  };
  for (const Case& c : cases) {
    // A new edit for each case, or the fault of the one before would still be in it. The state can
    // be shared, because no case may change it.
    CourseEdit edit = fullEdit(s);
    c.spoil(edit.edited);
    EXPECT_EQ(errorOf([&] { s.saveCourse(edit); }), c.error) << c.what;
    EXPECT_EQ(storedText(*h->db), before) << c.what;
  }
  EXPECT_EQ(notifications, 0);
}

// Makes the database refuse its n-th row write (counting every insert, update and delete, also those
// a deletion causes), as a full disk would.
void failNthWrite(const std::filesystem::path& file, int n) {
  // The counter table is made anew at each call, which resets it to n. The triggers stay from the
  // first call and find the new table by its name. Each write lowers the counter before testing
  // it, so with n = 3 two writes pass and the third, reaching 0, is refused.
  std::string script =
      "DROP TABLE IF EXISTS write_fault; CREATE TABLE write_fault (left INTEGER);"
      "INSERT INTO write_fault VALUES (" +
      std::to_string(n) + ");";
  for (const char* table : {"courses", "class_meetings", "exams", "topics", "sessions", "tasks"})
    for (const char* change : {"INSERT", "UPDATE", "DELETE"})
      script += std::string("CREATE TRIGGER IF NOT EXISTS fault_") + table + "_" + change + " BEFORE " +
                change + " ON " + table +
                " BEGIN UPDATE write_fault SET left = left - 1;"
                " SELECT RAISE(ABORT, 'database or disk is full') WHERE (SELECT left FROM write_fault) <= 0;"
                " END;";
  testing::runScript(file, script);
}

TEST_F(CourseSaveTest, AFailureAtAnyWriteLeavesStoreAndMemoryAsTheyWere) {
  for (const bool existing : {true, false}) {
    AppState& s = start();
    CourseEdit edit = fullEdit(s);
    // Turns the same edit into a new course: no opened records and every id 0. Two classes, one
    // exam and one topic remain.
    if (!existing) {
      edit.opened.reset();
      edit.edited.course.id = 0;
      for (auto& m : edit.edited.meetings) m.id = 0;
      edit.edited.exams.resize(1);
      edit.edited.exams[0].id = 0;
      edit.edited.topics = {makeTopic(0, "Fields")};
    }
    const std::string before = storedText(*h->db);
    const auto courses = s.courses();
    const auto meetings = s.classMeetings();
    const auto exams = s.exams();
    const auto topics = s.topics();
    const auto sessions = s.sessions();
    int failures = 0;
    // Has no end condition of its own: n grows by one after each refused save, and the loop ends
    // at the first save with fewer than n writes. For the existing course those are 9: the course,
    // three for classes, two for exams, two for topics and the session that loses its topic.
    // Records left unchanged are not written. The new course takes 5: itself, two classes, an exam
    // and a topic.
    for (int n = 1;; ++n) {
      failNthWrite(file(), n);
      try {
        s.saveCourse(edit);
      } catch (const StorageError& error) {
        // Any other type of exception is not caught here and fails the test.
        ++failures;
        EXPECT_STREQ(error.what(), "database or disk is full") << n;
        EXPECT_EQ(storedText(*h->db), before) << "write " << n;
        EXPECT_EQ(s.courses(), courses) << n;
        EXPECT_EQ(s.classMeetings(), meetings) << n;
        EXPECT_EQ(s.exams(), exams) << n;
        EXPECT_EQ(s.topics(), topics) << n;
        EXPECT_EQ(s.sessions(), sessions) << n;
        // Stays 0 through all the failed attempts, so the single notification expected after the
        // loop belongs to the save that succeeded.
        EXPECT_EQ(notifications, 0) << n;
        continue;
      }
      break;
    }
    // The course row, then every write of the edit: each of them was made to fail once.
    EXPECT_EQ(failures, existing ? 9 : 5);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(stored()->courses()->size(), existing ? 2u : 3u);
    // Saving a new course must leave the seeded one with its old name.
    EXPECT_EQ(stored()->courseRecords(course)->course.name, existing ? "Linear Algebra" : "Algebra");
    seed();
  }
}

// What another program (an `orvane import`, a restore) may do while the editor is open.
struct OutsideChange {
  const char* what;
  // A plain function pointer, so the changes capture nothing and receive the database and both
  // course ids as arguments.
  void (*change)(AppDatabase& db, std::int64_t course, std::int64_t other);
};

TEST_F(CourseSaveTest, ACourseChangedElsewhereIsNeverWrittenOver) {
  const OutsideChange changes[] = {
      {"the course deleted", [](AppDatabase& db, std::int64_t c, std::int64_t) { db.deleteCourse(c); }},
      {"its id reused for another course",
       [](AppDatabase& db, std::int64_t c, std::int64_t) {
         // The id exists again but stands for a different course, so checking only that the id is
         // present would let the save overwrite it.
         db.replaceAll({makeCourse("History", c)}, {}, {}, {makeTopic(c, "Rome", 1)});
       }},
      {"another course under its id, with its records' ids too",
       [](AppDatabase& db, std::int64_t c, std::int64_t) {
         // Only the name differs while every class, exam and topic still matches, so the course's
         // own row has to be compared too.
         Course history = db.loadCourses().at(0);
         ASSERT_EQ(history.id, c);
         history.name = "History";
         db.updateCourse(history);
       }},
      {"the same course, its records under other ids",
       [](AppDatabase& db, std::int64_t c, std::int64_t) {
         Course same = db.loadCourses().at(0);
         ASSERT_EQ(same.id, c);
         // The course row matches, but its exam and class now have the ids 40 and 41, so the ids
         // in the edit no longer lead to the records that were opened.
         db.replaceAll({same}, {Exam{40, c, "Midterm", kToday}}, {}, {}, {makeMeeting(c, 1, 600, 41)});
       }},
      {"a class it removes moved to another course",
       [](AppDatabase& db, std::int64_t c, std::int64_t o) {
         // The edit removes Tuesday's class. Deleting it by its id alone would now take a class
         // away from the other course.
         std::vector<ClassMeeting> meetings = db.loadClassMeetings();
         for (ClassMeeting& m : meetings)
           if (m.courseId == c && m.weekday == 2) m = m.withCourseId(o);
         db.replaceAll(db.loadCourses(), db.loadExams(), db.loadSessions(), db.loadTopics(), meetings);
       }},
      {"a class it changes changed",
       [](AppDatabase& db, std::int64_t c, std::int64_t) {
         // The edit moves Monday's class to Thursday. Writing the editor's copy would wipe out the
         // label added here.
         for (ClassMeeting m : db.loadClassMeetings())
           if (m.courseId == c && m.weekday == 1) {
             m.label = "Lab";
             db.updateClassMeeting(m);
           }
       }},
  };
  for (const OutsideChange& outside : changes) {
    AppState& s = start();
    const CourseEdit edit = fullEdit(s);
    {
      // A second connection to the same file, closed at the end of the block, so the state under
      // test hears nothing of the change and must find it in the database.
      auto elsewhere = AppDatabase::open(h->dir.path());
      outside.change(*elsewhere, course, other);
    }
    const std::string before = storedText(*h->db);
    const auto courses = s.courses();
    EXPECT_THROW(s.saveCourse(edit), ChangedElsewhereError) << outside.what;
    // Saves a second time, because the first refusal must not leave anything behind that lets a
    // repeated attempt through.
    EXPECT_EQ(errorOf([&] { s.saveCourse(edit); }), "Bad state: This course was changed elsewhere");
    EXPECT_EQ(storedText(*h->db), before) << outside.what;
    EXPECT_EQ(s.courses(), courses) << outside.what;
    EXPECT_EQ(notifications, 0) << outside.what;
    seed();  // the next case starts from the original records again
  }
}

TEST_F(CourseSaveTest, AReviewDoneElsewhereIsKept) {
  AppState& s = start();
  const CourseEdit edit = fullEdit(s);
  {
    // The companion marks a session on "Groups" done: the topic moves on to box 2.
    auto elsewhere = AppDatabase::open(h->dir.path());
    // The state has already loaded this topic with its old box, and the edit holds that old copy
    // too.
    Topic groups = elsewhere->loadTopics().at(0);
    elsewhere->updateTopic(groups.withBox(2));
  }
  // Unlike the changes in the test before, this one touches a topic that the edit leaves alone, so
  // the save goes through. It must not write the unchanged topic back, or the box would return to
  // its earlier value.
  s.saveCourse(edit);
  EXPECT_EQ(stored()->courseRecords(course)->topics.at(0).box, 2);
}

}  // namespace
}  // namespace orvane
