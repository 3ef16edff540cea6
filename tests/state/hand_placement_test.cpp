// Sessions the student places by hand: added, resized and removed, with every bad input refused before
// anything is written, and what a placement runs into.

#include <gtest/gtest.h>

#include "backup/backup_codec.h"
#include "state/placement_notice.h"
#include "support/error_text.h"
#include "support/recording_reminders.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::errorOf;
using testing::kToday;
using testing::makeCourse;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTopic;

// Checks adding, resizing, removing, moving and releasing sessions by hand on an AppState loaded
// from a real database. A fixture stores four sessions, three topics and one class first, then
// loads the state and starts counting notifications. A test makes its change through the state and
// reads the result twice: from memory, and from the database opened anew. Refused calls are
// checked by comparing the whole encoded backup before and after. The last test feeds sessions
// that are never stored to placementNoticeFor and compares the ids it reports.
const CalendarDay kMonday = kToday + days{3};
const LocalDateTime kDay{kMonday};

// The ids given here are used as plain numbers throughout the tests: session 1 is an ordinary
// planned one, 2 ends exactly at midnight (1390 + 50 = 1440), 3 is done, and 4 was added by hand.
// Changing one of them changes the expected error texts and list positions below.
class HandPlacementTest : public ::testing::Test {
 protected:
  HandPlacementTest() : h(LocalDateTime{kToday} + 10h) {
    Course algebra = makeCourse("Algebra", 1);
    Course biology = makeCourse("Biology", 2);
    // The records must be in the database before the load below, because the state takes its data
    // from there.
    h.db->replaceAll({algebra, biology}, {},
                     {makeSession(1, kMonday, 600, SessionStatus::planned, 1),
                      makeSession(1, kMonday, 1390, SessionStatus::planned, 2),
                      makeSession(1, kToday - days{1}, 600, SessionStatus::done, 3).withSelfAssessment(3),
                      makeSession(2, kMonday, 900, SessionStatus::planned, 4)
                          .withPlacedByHand(true)
                          .withAddedByHand(true)},
                     // Matrices is due later than Groups, which the planner would pick first.
                     {makeTopic(1, "Matrices", 1).withBox(3).withLastReviewedAt(LocalDateTime{kToday}),
                      makeTopic(1, "Groups", 2), makeTopic(2, "Cells", 3)},
                     {makeMeeting(1, 1, 540, 1)});
    h.load(&reminders);
    // Added after the load, so the counter starts at 0 and counts what a test itself causes.
    h.state->addListener([this] { ++notifications; });
  }

  AppState& state() { return *h.state; }
  // The export time is fixed, so two texts differ just when the data does and can be compared as
  // strings.
  std::string data() { return encodeBackup(state().exportBackup(), LocalDateTime{kToday}); }
  // Gives a reference into the state's current list, so the tests call it again after each change
  // rather than keep it. An unknown id throws, which fails the test instead of comparing against
  // some other session.
  const StudySession& session(std::int64_t id) {
    for (const StudySession& s : *state().sessions())
      if (s.id == id) return s;
    throw std::out_of_range("no session");
  }

  testing::StateHarness h;
  testing::RecordingReminders reminders;
  int notifications = 0;
};

TEST_F(HandPlacementTest, AnAddedSessionIsPlacedByHandStoredAndSyncedOnce) {
  // The 7 hours in the day argument must not matter: the date is taken from it, and the start
  // comes from the separate 720, which is 12:00.
  const StudySession added = state().addSession(1, kDay + 7h, 720, 45, 2);
  EXPECT_EQ(added.date, kToday + days{3});
  EXPECT_EQ(added.startMinute, 720);
  EXPECT_EQ(added.durationMinutes, 45);
  EXPECT_EQ(added.topicId, 2);
  EXPECT_EQ(added.type, SessionType::study);
  EXPECT_EQ(added.status, SessionStatus::planned);
  EXPECT_TRUE(added.placedByHand);
  EXPECT_TRUE(added.addedByHand);
  EXPECT_EQ(notifications, 1);
  // An absolute count, so it also shows that loading in the fixture recorded no sync.
  EXPECT_EQ(reminders.syncs.size(), 1u);
  const auto stored = AppDatabase::open(h.dir.path())->loadSessions();
  EXPECT_NE(std::find(stored.begin(), stored.end(), added), stored.end());
  // Kept in the state's order: by day, then start.
  const auto& sessions = *state().sessions();
  // The new session at 720 belongs between the stored ones at 600 and 900 on the same Monday, so
  // appending it at the end would break the order.
  EXPECT_TRUE(std::is_sorted(sessions.begin(), sessions.end(), list_edits::byDateThenStart));
  // Without a topic, and the last minute of the day still taken.
  EXPECT_FALSE(state().addSession(2, kDay, 1425, 15, std::nullopt).topicId);
}

TEST_F(HandPlacementTest, BadAdditionsAreRefusedWithNothingWritten) {
  struct Case {
    const char* name;
    std::int64_t course, start, length;
    std::optional<std::int64_t> topic;
    const char* error;
  };
  // Each case breaks one rule and keeps the others, so its error can be told apart. The upper
  // bound for the start depends on the length: with 45 minutes it is 1440 - 45 = 1395, which makes
  // 1400 too late. Topic 3 exists but belongs to course 2, so it gets the same answer as topic 99,
  // which does not exist.
  const Case cases[] = {
      {"too short",
       1,
       600,
       10,
       {},
       "RangeError (durationMinutes): A session lasts 15 to 240 minutes: Not in inclusive range 15..240: 10"},
      {"too long",
       1,
       600,
       245,
       {},
       "RangeError (durationMinutes): A session lasts 15 to 240 minutes: Not in inclusive range 15..240: "
       "245"},
      {"not in 5-minute steps",
       1,
       600,
       47,
       {},
       "Invalid argument (durationMinutes): The length goes in steps of 5 minutes: 47"},
      {"past midnight",
       1,
       1400,
       45,
       {},
       "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1395: 1400"},
      {"before the day",
       1,
       -5,
       45,
       {},
       "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1395: -5"},
      {"unknown course", 9, 600, 45, {}, "Invalid argument (courseId): No course has this id: 9"},
      {"unknown topic", 1, 600, 45, 99,
       "Invalid argument (topicId): The course has no topic with this id: 99"},
      {"another course's topic", 1, 600, 45, 3,
       "Invalid argument (topicId): The course has no topic with this id: 3"},
  };
  const std::string before = data();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole text is compared, including the argument name and the bad value, so a case cannot
    // pass by being refused for another reason.
    EXPECT_EQ(errorOf([&] { state().addSession(c.course, kDay, c.start, c.length, c.topic); }), c.error);
  }
  EXPECT_EQ(data(), before);
  EXPECT_EQ(AppDatabase::open(h.dir.path())->loadSessions().size(), 4u);
  EXPECT_EQ(notifications, 0);
}

// The pick depends on the day asked about as well as on the course, and an unknown course gives an
// empty result instead of an error.
TEST_F(HandPlacementTest, TheDefaultTopicIsThePlannersPick) {
  EXPECT_EQ(state().topicToStudy(1, kDay), 2);             // Groups is due, Matrices only later
  EXPECT_EQ(state().topicToStudy(1, kDay + days{30}), 1);  // by then Matrices has been due for longer
  EXPECT_EQ(state().topicToStudy(2, kDay), 3);
  EXPECT_FALSE(state().topicToStudy(9, kDay));
}

TEST_F(HandPlacementTest, ResizingChangesOnlyTheLengthAndMarksTheSessionPlaced) {
  state().resizeSession(1, 90);
  EXPECT_EQ(session(1).durationMinutes, 90);
  EXPECT_EQ(session(1).startMinute, 600);
  EXPECT_TRUE(session(1).placedByHand);
  EXPECT_FALSE(session(1).addedByHand);
  // Index 1 because yesterday's session 3 comes first in the stored order, and session 1 is the
  // earliest on Monday.
  EXPECT_EQ(AppDatabase::open(h.dir.path())->loadSessions().at(1), session(1));
  state().resizeSession(1, 90);  // the same length
  // Still 1 after two calls: resizing to the length a session already has is accepted but tells
  // the listeners nothing.
  EXPECT_EQ(notifications, 1);
  state().resizeSession(2, 30);  // 23:10, ending before midnight
  EXPECT_EQ(session(2).durationMinutes, 30);
}

TEST_F(HandPlacementTest, BadResizesAreRefusedWithNothingWritten) {
  struct Case {
    const char* name;
    std::int64_t id, length;
    const char* error;
  };
  // The limit in the midnight case comes from the session's own start: session 2 begins at 1390,
  // so 1440 - 1390 = 50 minutes are left and 55 is refused. Lengths 14 and 241 sit just outside
  // the general range.
  const Case cases[] = {
      {"too short", 1, 14,
       "RangeError (durationMinutes): A session lasts 15 to 240 minutes: Not in inclusive range 15..240: 14"},
      {"too long", 1, 241,
       "RangeError (durationMinutes): A session lasts 15 to 240 minutes: Not in inclusive range 15..240: "
       "241"},
      {"past midnight", 2, 55,
       "RangeError (durationMinutes): The session must end by midnight: Not in inclusive range 15..50: 55"},
      {"done", 3, 60, "Bad state: Only planned sessions can be resized"},
      {"unknown", 99, 60, "No session with id 99."},
  };
  const std::string before = data();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf([&] { state().resizeSession(c.id, c.length); }), c.error);
  }
  EXPECT_EQ(data(), before);
  EXPECT_EQ(notifications, 0);
}

// Removal needs both marks of session 4, planned and added by hand. Session 3 is neither, and the
// error it gets shows that the status is checked before the origin.
TEST_F(HandPlacementTest, OnlyAPlannedSessionAddedByHandIsRemoved) {
  // A move sets the placed mark without the added mark, so session 1 is the case that tells the
  // two apart.
  state().moveSession(1, kDay, 660);  // moved, not added
  EXPECT_EQ(errorOf([&] { state().removeSession(1); }),
            "Bad state: Only sessions added by hand can be removed");
  EXPECT_EQ(errorOf([&] { state().removeSession(3); }), "Bad state: Only planned sessions can be removed");
  EXPECT_EQ(errorOf([&] { state().removeSession(99); }), "No session with id 99.");
  state().removeSession(4);
  EXPECT_EQ(state().sessions()->size(), 3u);
  EXPECT_EQ(AppDatabase::open(h.dir.path())->loadSessions().size(), 3u);
  // One for the move and one for the removal; the three refused calls add none.
  EXPECT_EQ(notifications, 2);
}

TEST_F(HandPlacementTest, AnAddedSessionKeepsItsMarkThroughAMoveAndLosesItWhenReleased) {
  state().moveSession(4, kDay, 960);
  EXPECT_TRUE(session(4).addedByHand);
  // Session 4 stays at index 2 after moving from 900 to 960, since session 2 starts later, at
  // 1390.
  EXPECT_TRUE(AppDatabase::open(h.dir.path())->loadSessions().at(2).addedByHand);
  state().releaseSession(4);
  EXPECT_FALSE(session(4).addedByHand);
  EXPECT_FALSE(session(4).placedByHand);
  EXPECT_EQ(AppDatabase::open(h.dir.path())->loadSessions().at(2), session(4));
}

TEST_F(HandPlacementTest, TheNoticeNamesWhatASessionOverlapsAndADayWithoutStudyTime) {
  // Monday gets an explicit 0 minutes and Friday 120, which is what noStudyTime is expected to
  // reflect in the cases.
  h.state->setAvailability(Availability({{1, 0}, {5, 120}}));
  h.state->markSkipped(1);
  struct Case {
    const char* name;
    CalendarDay day;
    std::int64_t start, length;
    bool noStudyTime;
    std::vector<std::int64_t> meetings, sessions;
  };
  // Ranges that merely touch do not overlap: 480 + 60 = 540 ends as the class begins. The long
  // case runs from 560 to 960 and so covers the skipped session at 600 too, yet reports just the
  // class and session 4.
  const Case cases[] = {
      // Monday: the class 9:00–10:30, the skipped session 10:00–10:50, the added one 15:00–15:50.
      {"over the class", kToday + days{3}, 510, 60, true, {1}, {}},
      {"touching the class only", kToday + days{3}, 480, 60, true, {}, {}},
      {"over a skipped session", kToday + days{3}, 630, 15, true, {}, {}},
      {"over the class and a session", kToday + days{3}, 560, 400, true, {1}, {4}},
      {"a free Friday", kToday, 600, 60, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Id 50 matches no stored session, so the placed one cannot be mistaken for one of those it is
    // compared with.
    StudySession placed = makeSession(1, c.day, c.start, SessionStatus::planned, 50);
    placed.durationMinutes = c.length;
    const PlacementNotice notice = placementNoticeFor(state(), placed);
    EXPECT_EQ(notice.noStudyTime, c.noStudyTime);
    std::vector<std::int64_t> meetings, sessions;
    // An entry holds either a meeting or a session. Splitting them keeps class 1 and session 1
    // apart, as they share an id.
    for (const DayEntry& entry : notice.overlapping)
      (entry.meeting() ? meetings : sessions)
          .push_back(entry.meeting() ? entry.meeting()->id : entry.session()->id);
    EXPECT_EQ(meetings, c.meetings);
    EXPECT_EQ(sessions, c.sessions);
  }
}

}  // namespace
}  // namespace orvane
