// Putting a done or skipped session back to planned, and leaving a placed one to the planner.

#include <functional>

#include <gtest/gtest.h>

#include "backup/backup_codec.h"
#include "support/error_text.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::errorOf;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::makeTopic;

const LocalDateTime kLastReview = LocalDateTime{kToday - days{3}};

// Each test starts with one topic in box 2 and five sessions today. Their ids are fixed here, so
// tests can name sessions 1 to 5 directly.
class ReopenTest : public ::testing::Test {
 protected:
  ReopenTest() : h(LocalDateTime{kToday} + 10h) {
    h.db->replaceAll(
        {makeCourse("Algebra", 1)}, {},
        {makeSession(1, kToday, 600, SessionStatus::planned, 1).withTopicId(1),
         makeSession(1, kToday, 700, SessionStatus::planned, 2).withTopicId(1),
         makeSession(1, kToday, 800, SessionStatus::skipped, 3).withTopicId(1),
         makeSession(1, kToday, 900, SessionStatus::done, 4).withTopicId(1).withSelfAssessment(3),
         makeSession(1, kToday, 1000, SessionStatus::planned, 5).withPlacedByHand(true)},
        {makeTopic(1, "Matrices", 1).withBox(2).withLastReviewedAt(kLastReview)});
    // The rows went straight into the database, so the state must be loaded afterwards to see
    // them.
    h.load();
  }

  const StudySession& session(std::int64_t id) {
    for (const StudySession& s : *h.state->sessions())
      if (s.id == id) return s;
    throw std::out_of_range("no session");
  }
  const Topic& topic() { return h.state->topics()->at(0); }
  // Encodes everything the state exports under a fixed time, so two results differ only when
  // exported data differs.
  std::string data() { return encodeBackup(h.state->exportBackup(), LocalDateTime{kToday}); }

  testing::StateHarness h;
};

TEST_F(ReopenTest, ADoneSessionGivesItsTopicBackWhileItsRatingIsTheTopicsLastChange) {
  const std::string before = data();
  h.state->markDone(1, 5);
  EXPECT_EQ(topic().box, 3);
  EXPECT_EQ(h.state->reopenSession(1), ReopenResult::reopened);
  EXPECT_EQ(data(), before);
  // Loading again shows that the database, and not just the lists in memory, went back to box 2
  // and the old review date.
  EXPECT_EQ(encodeBackup(h.load().exportBackup(), LocalDateTime{kToday}), before);
}

TEST_F(ReopenTest, TheTopicStaysWhenItChangedSinceTheRating) {
  struct Case {
    const char* name;
    std::function<void(AppState&)> since;
    std::int64_t reopened;
    std::int64_t box;
  };
  // Rating session 1 moves the box from 2 to 3, and rating session 2 then moves it to 4, so
  // reopening 1 must leave 4. Session 4 was done before the load, so reopening it leaves the 3
  // that session 1 gave.
  const std::vector<Case> cases = {
      {"another session of the topic rated after", [](AppState& s) { s.markDone(2, 5); }, 1, 4},
      {"a session done before the rating was known", [](AppState&) {}, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.load();
    h.state->markDone(1, 5);
    c.since(*h.state);
    // A copy is needed, because topic() returns a reference into the state's list and not a value
    // fixed at this moment.
    const Topic kept = topic();
    EXPECT_EQ(h.state->reopenSession(c.reopened), ReopenResult::topicKeptAsItIs);
    EXPECT_EQ(session(c.reopened).status, SessionStatus::planned);
    EXPECT_EQ(session(c.reopened).selfAssessment, std::nullopt);
    EXPECT_EQ(topic(), kept);
    EXPECT_EQ(topic().box, c.box);
    // The first case makes three changes and the second two, where the spare undo finds nothing.
    // Without these steps the next load would begin from a changed box.
    h.state->undo();
    h.state->undo();
    h.state->undo();
  }
}

TEST_F(ReopenTest, ASkippedSessionIsPlannedAgainAndTheTopicIsLeftAlone) {
  EXPECT_EQ(h.state->reopenSession(3), ReopenResult::reopened);
  EXPECT_EQ(session(3).status, SessionStatus::planned);
  EXPECT_EQ(topic().box, 2);
  EXPECT_EQ(topic().lastReviewedAt, kLastReview);
}

TEST_F(ReopenTest, ReleasingClearsTheMarkSoThatTheNextPlanMayReplaceIt) {
  h.state->releaseSession(5);
  EXPECT_FALSE(session(5).placedByHand);
  EXPECT_FALSE(h.db->loadSessions().at(4).placedByHand);
}

TEST_F(ReopenTest, RefusalsChangeNothing) {
  const std::string before = data();
  EXPECT_EQ(errorOf([&] { h.state->reopenSession(99); }), "No session with id 99.");
  EXPECT_EQ(errorOf([&] { h.state->reopenSession(1); }),
            "Bad state: Only done or skipped sessions can be reopened");
  EXPECT_EQ(errorOf([&] { h.state->releaseSession(99); }), "No session with id 99.");
  EXPECT_EQ(errorOf([&] { h.state->releaseSession(1); }), "Bad state: The session was not placed by hand");
  // Session 4 is neither planned nor placed by hand, so this message shows that the status is
  // checked first.
  EXPECT_EQ(errorOf([&] { h.state->releaseSession(4); }),
            "Bad state: Only planned sessions can be left to the planner");
  EXPECT_EQ(data(), before);
  // A refused call leaves no step behind in the undo history.
  EXPECT_EQ(h.state->undo().result, HistoryStepResult::nothing);
}

}  // namespace
}  // namespace orvane
