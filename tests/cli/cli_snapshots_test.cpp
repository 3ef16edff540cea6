// Restore points from the command line: which commands take them, listing, restoring one exactly,
// undoing that, and refusing names and files that are no good.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "snapshots/restore_points.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::CliTest;
using ::testing::StartsWith;

class CliSnapshotsTest : public CliTest {
 protected:
  std::filesystem::path folder() const { return dataDir() / RestorePoints::kFolderName; }
  // The export time is fixed because the text contains it; two exports of the same data then
  // compare equal as plain strings.
  std::string exported() const { return run({"export", "-"}, "2025-03-07T20:00").out; }
  std::string listed() const {
    const CliRun listing = run({"snapshots"});
    EXPECT_EQ(listing.status, 0) << listing.err;
    return listing.out;
  }
};

TEST_F(CliSnapshotsTest, ReadOnlyCommandsTakeNoPoint) {
  importSmallTerm();  // onto an empty planner: nothing to keep
  EXPECT_FALSE(std::filesystem::exists(folder()));
  ASSERT_EQ(run({"plan"}, "2025-03-07T08:00").status, 0);
  // The plan command has taken the first point, so the listing is not empty and an extra point
  // from a later command would show up as a second line.
  const std::string one = listed();
  ASSERT_NE(one, "");
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"stats"},
                                                    {"stats", "--json"},
                                                    {"sessions"},
                                                    {"export", "-"},
                                                    {"snapshots"}}) {
    const CliRun ran = run(arguments, "2025-03-07T09:00");
    EXPECT_EQ(ran.status, 0) << ran.err;
  }
  EXPECT_EQ(listed(), one);
}

TEST_F(CliSnapshotsTest, RestoringAPointGivesBackExactlyTheDataOfThatMomentAndCanBeUndone) {
  importSmallTerm();
  const std::string term = exported();
  ASSERT_EQ(run({"plan"}, "2025-03-07T08:00").status, 0);
  ASSERT_EQ(run({"plan"}, "2025-03-07T08:05").status, 0);  // within ten minutes: no second point
  const std::string planned = exported();
  // The point is named after the moment and the command that caused it, and holds the data from
  // before that command. Its last column is 1, the one past session of the imported term.
  EXPECT_EQ(listed(), "2025-03-07_080000_plan\t2025-03-07 08:00:00\tplan\t1\t1\n");

  // Restoring takes a point of its own first, holding the state it is about to replace. That is
  // what makes the undo below possible.
  const CliRun restored = run({"restore-snapshot", "2025-03-07_080000_plan", "--yes"}, "2025-03-07T09:00");
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(restored.out, "");
  EXPECT_EQ(exported(), term);
  // The newest point comes first. The last column of the new one is 4: the past session and the
  // three planned ones, as they were just before the restore.
  EXPECT_EQ(listed(),
            "2025-03-07_090000_restore\t2025-03-07 09:00:00\trestore\t1\t4\n"
            "2025-03-07_080000_plan\t2025-03-07 08:00:00\tplan\t1\t1\n");

  // Undoing is simply restoring the point that the first restore took, so the export must equal
  // the one made after planning.
  ASSERT_EQ(run({"restore-snapshot", "2025-03-07_090000_restore", "--yes"}, "2025-03-07T09:01").status, 0);
  EXPECT_EQ(exported(), planned);
}

TEST_F(CliSnapshotsTest, UnknownNamesAndDamagedPointsAreRefusedWithNothingChanged) {
  importSmallTerm();
  ASSERT_EQ(run({"plan"}, "2025-03-07T08:00").status, 0);
  const std::string planned = exported();

  // The name has the right form, but the only point was taken at 08:00, not at 07:00.
  const CliRun unknown = run({"restore-snapshot", "2025-03-07_070000_plan", "--yes"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err,
            "Invalid argument (name): No restore point has this name: \"2025-03-07_070000_plan\"\n");

  const auto file = folder() / "2025-03-07_080000_plan.sqlite3";
  // Cutting off the end leaves a file that still exists under a valid name, so the refusal has to
  // come from reading it, not from looking it up.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1000);
  const CliRun damaged = run({"restore-snapshot", "2025-03-07_080000_plan", "--yes"}, "2025-03-07T09:00");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_THAT(damaged.err,
              StartsWith("The restore point 2025-03-07_080000_plan is damaged and could not be read ("));
  EXPECT_EQ(exported(), planned);
  // The damaged point stays listed, with its counts replaced by a word, and the refused restore at
  // 09:00 has added no point.
  EXPECT_EQ(listed(), "2025-03-07_080000_plan\t2025-03-07 08:00:00\tplan\tdamaged\tdamaged\n");
}

}  // namespace
}  // namespace orvane
