// `orvane import` racing `orvane done` as two programs on one data directory: whichever comes first,
// a rating that `done` reported saved is in the final data or in the restore point the import took.

#include <thread>

#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "snapshots/restore_points.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using testing::CliRun;

// Differs from session 11 of the small term, so the two cannot be confused. The "done" command
// below spells the same id as text, and both must change together.
constexpr std::int64_t kSession = 12;

// The rating 4 is the one the racing "done" gives; checking it with the id and the status rules
// out the session as merely planned.
bool ratedIn(const std::vector<StudySession>& sessions) {
  return std::any_of(sessions.begin(), sessions.end(), [](const StudySession& s) {
    return s.id == kSession && s.status == SessionStatus::done && s.selfAssessment == 4;
  });
}

// The import replaces the term by a backup without the session, so a rating saved just before it
// can survive only in the restore point. If the import wins, "done" finds no such session and must
// not report success.
TEST(CliRace, ARatingReportedSavedIsNeverLostToAnImport) {
  BackupData term = testing::smallTerm();
  term.sessions.push_back(testing::makeSession(3, testing::kTermDay, 600, SessionStatus::planned, kSession));
  BackupData other = testing::smallTerm();  // the backup imported: without that session
  other.courses[0].name = "Geometry";
  // Which program comes first is up to the scheduler, so the race is repeated to give both orders
  // a chance.
  for (int trial = 0; trial < 50; ++trial) {
    // Each run gets its own home directory, leaving the data directory as the only thing the two
    // share.
    testing::TempDir home, importing, marking;
    const auto data = home.path() / "data";
    const auto termFile = home.path() / "term.json", otherFile = home.path() / "other.json";
    std::ofstream(termFile) << encodeBackup(term, LocalDateTime{testing::kTermDay});
    std::ofstream(otherFile) << encodeBackup(other, LocalDateTime{testing::kTermDay});
    ASSERT_EQ(
        testing::runCli({"--data-dir", data.string(), "import", termFile.string(), "--yes"}, home.path())
            .status,
        0);

    // Declared before the thread that writes to it, so that it outlives the thread even if the
    // test returns early; a jthread joins when it is destroyed.
    CliRun done;
    std::jthread marker([&] {
      done = testing::runCli({"--data-dir", data.string(), "done", "12", "4"}, marking.path());
    });
    const CliRun imported = testing::runCli(
        {"--data-dir", data.string(), "import", otherFile.string(), "--yes"}, importing.path());
    // The result of "done" may be read only after this join, which orders the thread's write
    // before the reads below.
    marker.join();
    ASSERT_EQ(imported.status, 0) << imported.err;
    if (done.status != 0) continue;  // the import came first: nothing was reported saved

    // Looks in the current data first, then in each restore point; one place holding the rating is
    // enough.
    bool kept = ratedIn(AppDatabase::open(data)->loadSessions());
    for (const RestorePointSummary& point : RestorePoints::listIn(data))
      kept = kept || ratedIn(RestorePoints::readIn(data, point.point.name).sessions);
    EXPECT_TRUE(kept) << "trial " << trial
                      << ": the rating reported saved is in neither the data nor a point";
  }
}

// Both imports run with the same --now and so want the same name for their point. The second to
// claim it must take the suffix _2 instead of overwriting the first.
TEST(CliRace, ImportsInTheSameSecondEachKeepTheirOwnRestorePoint) {
  const BackupData term = testing::smallTerm();
  for (int trial = 0; trial < 10; ++trial) {
    testing::TempDir home, first, second;
    const auto data = home.path() / "data";
    const auto termFile = home.path() / "term.json";
    std::ofstream(termFile) << encodeBackup(term, LocalDateTime{testing::kTermDay});
    const std::vector<std::string> import{"--data-dir", data.string(),     "--now", "2025-03-07T08:00",
                                          "import",     termFile.string(), "--yes"};
    ASSERT_EQ(testing::runCli(import, home.path()).status, 0);  // onto an empty planner: no point

    CliRun one;
    std::jthread other([&] { one = testing::runCli(import, first.path()); });
    const CliRun two = testing::runCli(import, second.path());
    other.join();
    // Joined, so that a message from either run fails the test and is shown.
    EXPECT_EQ(one.err + two.err, "");
    std::vector<std::string> names;
    for (const RestorePointSummary& point : RestorePoints::listIn(data)) names.push_back(point.point.name);
    EXPECT_EQ(names, (std::vector<std::string>{"2025-03-07_080000_import_2", "2025-03-07_080000_import"}))
        << "trial " << trial;
  }
}

}  // namespace
}  // namespace orvane
