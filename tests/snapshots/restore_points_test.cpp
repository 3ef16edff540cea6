// Restore points through the state: taken before each destructive change, throttled, pruned,
// restored exactly, undoable, and refused when damaged.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "backup/backup_codec.h"
#include "models/errors.h"
#include "reminders/captured_stderr.h"
#include "snapshots/restore_points.h"
#include "support/error_text.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::errorOf;
using testing::makeCourse;

const CalendarDay kDay = local_days{2025y / 3 / 7};

// The records as `orvane export` would write them, at a fixed time and with fixed preferences. A point
// holds records only: the data set's id stays with the data set.
std::string exported(BackupData data) {
  // Set to the defaults so that two exports are equal exactly when their records are; a test that
  // cares about availability has to compare it separately.
  data.availability = Availability::defaults();
  data.settings = PlannerSettings::defaults();
  data.dataSetId.reset();
  return encodeBackup(data, LocalDateTime{kDay});
}

class RestorePointsTest : public ::testing::Test {
 protected:
  // The course ids 3 and 4 are given explicitly, because the tests delete courses by number and
  // the other records refer to them.
  RestorePointsTest() {
    // Attached before the restore below, so that restore already runs with restore points in place
    // and still leaves the list empty.
    state.setRestorePoints(&points);
    BackupData term;
    term.courses = {makeCourse("Algebra", 3), makeCourse("Biology", 4)};
    term.topics = {testing::makeTopic(3, "Matrices", 7)};
    term.exams = {testing::makeExam(3, kDay + days{20}, 5)};
    term.sessions = {testing::makeSession(3, kDay - days{2}, 600, SessionStatus::done, 11),
                     testing::makeSession(4, kDay + days{1}, 600, SessionStatus::planned, 12)};
    term.classMeetings = {testing::makeMeeting(4, 2, 540, 8)};
    term.tasks = {testing::makeTask("Hand in sheet", kDay + days{3}, 2).withCourseId(4)};
    term.availability = Availability({{1, 120}, {2, 120}, {3, 120}, {4, 120}, {5, 120}, {6, 120}, {7, 120}});
    state.restoreBackup(term);  // an empty planner takes no point
  }

  std::vector<RestorePointSummary> list() const { return points.list(); }
  std::string now() const { return exported(state.exportBackup()); }

  // The order of these members matters: the state comes from the harness and the points use its
  // database and folder, so the harness has to be built first.
  testing::StateHarness harness{LocalDateTime{kDay} + 8h};
  AppState& state = harness.load();
  RestorePoints points{*harness.db, harness.dir.path()};
};

TEST_F(RestorePointsTest, EachDestructiveChangeLeavesAPointOfTheRecordsJustBeforeIt) {
  struct Case {
    RestorePointReason reason;
    std::function<void(AppState&)> change;
  };
  // The order counts, as each case works on what the one before left: course 4 is still there for
  // the second, course 3 remains for the import, and the import empties the planner.
  const std::vector<Case> cases{
      {RestorePointReason::generatePlan, [](AppState& s) { s.generatePlan(); }},
      {RestorePointReason::deleteCourse, [](AppState& s) { s.deleteCourse(4); }},
      {RestorePointReason::importBackup, [](AppState& s) { s.restoreBackup(BackupData{}); }},
      {RestorePointReason::deleteAllData, [](AppState& s) { s.deleteAllData(); }},
  };
  ASSERT_TRUE(list().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.reason)));
    // Only the last case needs this: the import before it leaves no course, and an empty planner
    // takes no point, so there would be nothing to check. Filling the empty planner adds no point
    // of its own.
    if (state.courses()->empty()) {
      BackupData course;
      course.courses = {makeCourse("Algebra", 3)};
      state.restoreBackup(course);
    }
    // An hour between the changes gives each point its own moment, so the front of the list is the
    // one just taken.
    harness.now += 1h;
    const std::string before = now();
    c.change(state);
    const RestorePointSummary newest = list().front();
    EXPECT_EQ(newest.point.reason, c.reason);
    EXPECT_EQ(newest.point.moment, harness.now);
    // Reads the point back through its name and compares whole exports, so a record lost or
    // altered in any table would show.
    EXPECT_EQ(exported(points.read(newest.point.name)), before);
    // Guards the case itself: if the change did nothing, the comparison above would prove little.
    EXPECT_NE(now(), before);
  }
}

TEST_F(RestorePointsTest, PlanReplacementsTakeOnePointPerTenMinutesOtherChangesOneEach) {
  state.generatePlan();
  harness.now += 4min;
  state.generatePlan();
  // The clock now stands at 08:09:59, one second short of ten minutes after the point of 08:00:00,
  // so three plans have left one point.
  harness.now += 5min + 59s;
  state.generatePlan();
  ASSERT_EQ(list().size(), 1u);
  harness.now += 1s;  // ten minutes after the first
  // At 08:10:00 a point is taken although the last plan is only a second old: the ten minutes run
  // from the last point, not from the last plan.
  state.generatePlan();
  EXPECT_EQ(list().size(), 2u);

  // Two course deletions in the same second keep two points, told apart by their names.
  state.deleteCourse(3);
  state.deleteCourse(4);
  const auto all = list();
  ASSERT_EQ(all.size(), 4u);
  // The number counts the points of one second whatever their reason: the plan came first and has
  // none, the deletions got 2 and 3. The newest point comes first in the list.
  EXPECT_EQ(all[0].point.name, "2025-03-07_081000_delete-course_3");
  EXPECT_EQ(all[1].point.name, "2025-03-07_081000_delete-course_2");
  EXPECT_EQ(all[2].point.name, "2025-03-07_081000_plan");
  // Counts are those before the change: the second deletion still found one course, the first
  // found two.
  EXPECT_EQ(all[0].courses, 1);
  EXPECT_EQ(all[1].courses, 2);
}

TEST_F(RestorePointsTest, KeepsTheTwentyNewest) {
  for (int i = 0; i < 25; ++i) {
    // Eleven minutes is longer than the throttle, so each of the 25 plans takes a point.
    harness.now += 11min;
    state.generatePlan();
  }
  const auto all = list();
  ASSERT_EQ(all.size(), RestorePoints::kKept);
  EXPECT_EQ(all.front().point.moment, harness.now);
  // Points 1 to 5 are pruned, so the oldest one left is the sixth, taken 66 minutes after 08:00,
  // at 09:06.
  EXPECT_EQ(all.back().point.moment, LocalDateTime{kDay} + 8h + 6 * 11min);
  std::size_t files = 0;
  // Counts the files themselves, since a shorter list alone would not show that the pruned copies
  // have left the disk.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(points.folder())) ++files;
  EXPECT_EQ(files, RestorePoints::kKept);
}

TEST_F(RestorePointsTest, RestoringGivesBackTheRecordsOfThatMomentAndCanItselfBeUndone) {
  // Differs from the defaults, so the check further down can tell whether a restore touched the
  // preferences. Changing it takes no point, as the count of two below confirms.
  state.setAvailability(Availability({{5, 45}}));
  const std::string original = now();
  // The clock stands still throughout this test, so the order of the points rests on the numbers
  // in their names, not on their moments.
  state.generatePlan();
  const std::string planned = now();
  state.deleteAllData();
  ASSERT_EQ(list().size(), 2u);

  state.restoreToPoint(list().front().point.name);  // the one before the deletion
  EXPECT_EQ(now(), planned);
  EXPECT_EQ(state.availability().toJson(), Availability({{5, 45}}).toJson());  // a point holds no preferences
  // Nothing was lost by restoring onto an empty planner, so no point was taken for it.
  ASSERT_EQ(list().size(), 2u);

  state.restoreToPoint(list().back().point.name);  // the one before the plan
  EXPECT_EQ(now(), original);
  // This restore replaced a filled planner, so the planned records were saved first; restoring
  // that point brings them back.
  const RestorePointSummary undo = list().front();
  EXPECT_EQ(undo.point.reason, RestorePointReason::restorePoint);
  state.restoreToPoint(undo.point.name);
  EXPECT_EQ(now(), planned);

  // What the state shows is what the database holds.
  AppState reloaded(*harness.db, harness.preferences, nullptr, [&] { return harness.now; });
  reloaded.load();
  EXPECT_EQ(exported(reloaded.exportBackup()), planned);
}

// A copy cut short, and one whose pages were overwritten in the middle at full length.
void cutShort(const std::filesystem::path& file) {
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}
void scribbledOver(const std::filesystem::path& file) {
  // Opening for reading and writing keeps the present content; opening for writing alone would
  // empty the file first.
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
  stream << std::string(8192, 'x');
}

TEST_F(RestorePointsTest, ADamagedPointIsRefusedAndNothingChanges) {
  state.generatePlan();
  state.deleteCourse(3);
  const std::string before = now();
  int notified = 0;
  state.addListener([&] { ++notified; });
  const auto all = list();
  ASSERT_EQ(all.size(), 2u);
  for (const auto& damage : {cutShort, scribbledOver}) {
    // Each kind of damage gets a point of its own. The older one, at index 1, is cut short, so it
    // is the back of the list that the last check looks at.
    const std::string name = all[damage == cutShort ? 1 : 0].point.name;
    SCOPED_TRACE(name);
    damage(points.folder() / (name + RestorePoints::kFileExtension));
    const std::string error = errorOf([&] { state.restoreToPoint(name); });
    // Only the start is compared, because the text in the brackets depends on how reading failed.
    EXPECT_THAT(error,
                ::testing::StartsWith("The restore point " + name + " is damaged and could not be read ("));
    EXPECT_EQ(now(), before);
    // A refused restore must not tell the listeners that something changed.
    EXPECT_EQ(notified, 0);
    // Asks the database itself: Biology alone is left after the deletion of course 3.
    EXPECT_EQ(harness.db->loadCourses().size(), 1u);
  }
  // Listing reads the counts only: a point cut short shows, one damaged within may not.
  EXPECT_TRUE(list().back().damaged());
}

// A program that ends while it copies leaves the copy under its unfinished name; another may be
// writing one at this moment.
TEST_F(RestorePointsTest, AnUnfinishedCopyLeftLongAgoGoesWhenThePointsAreOpenedAgain) {
  // Takes one real point, which also creates the folder that the files below are written into.
  state.deleteAllData();
  const std::filesystem::path folder = points.folder();
  // Sets the time of the last write back by the given span, since that is what tells an abandoned
  // copy from one still being written; the times in the two names differ by a second only.
  const auto copyLastWritten = [&](const char* name, std::filesystem::file_time_type::duration ago) {
    std::ofstream(folder / name) << "half a database";
    std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - ago);
    return folder / name;
  };
  const auto abandoned = copyLastWritten("20250307-080000-delete-all.sqlite3.partial-Ab12Cd", 2h);
  const auto unfinished = copyLastWritten("20250307-080001-delete-all.sqlite3.partial-Ef34Gh", 1min);
  const auto otherFile = copyLastWritten("notes.txt", 2h);

  // Constructing the object is what clears up. A copy two hours old goes and one a minute old
  // stays; the text file is as old but does not carry the name of an unfinished copy.
  RestorePoints reopened{*harness.db, harness.dir.path()};

  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(unfinished));
  EXPECT_TRUE(std::filesystem::exists(otherFile));
  EXPECT_EQ(reopened.list().size(), 1u) << "the point itself stays";
}

TEST_F(RestorePointsTest, ANameThatNamesNoPointIsRefused) {
  state.deleteAllData();
  // The only point is "2025-03-07_080000_delete-all". The names tried are another reason, a path
  // out of the folder, nothing at all, a number 1 that is never written, and the name with its
  // file extension.
  for (const std::string name : {"2025-03-07_080000_plan", "../quessa", "", "2025-03-07_080000_delete-all_1",
                                 "2025-03-07_080000_delete-all.sqlite3"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(errorOf([&] { state.restoreToPoint(name); }),
              "Invalid argument (name): No restore point has this name: \"" + name + "\"");
  }
  // The exact name works, so the refusals above came from the names and not from an unreadable
  // point.
  EXPECT_EQ(errorOf([&] { state.restoreToPoint("2025-03-07_080000_delete-all"); }), "");
}

TEST_F(RestorePointsTest, AFailedPointNeverBlocksTheChangeAndIsReportedOnce) {
  // No point has been taken yet, so the folder's path is still free for a plain file; after this
  // the folder cannot be created.
  std::ofstream(points.folder()) << "a file where the folder should be";
  testing::CapturedStderr captured;
  state.deleteCourse(3);
  state.deleteAllData();
  EXPECT_TRUE(state.courses()->empty());
  EXPECT_TRUE(harness.db->loadCourses().empty());
  const std::string text = captured.text();
  EXPECT_THAT(text,
              ::testing::StartsWith(
                  "[restore-points] Could not take a restore point before this change (delete-course)"));
  // Both changes failed to take a point, yet one line was written: the second failure stays
  // silent.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(RestorePointNames, ReadBackOnlyInTheFormTheyAreWritten) {
  // The name holds whole seconds, so the 250 ms are dropped from the moment as well; otherwise a
  // point read back from its name would differ from the one that was made.
  const LocalDateTime moment = LocalDateTime{kDay} + 14h + 3min + 9s + 250ms;
  const RestorePoint point = makeRestorePoint(moment, RestorePointReason::deleteAllData, 3);
  EXPECT_EQ(point.name, "2025-03-07_140309_delete-all_3");
  EXPECT_EQ(point.moment, LocalDateTime{kDay} + 14h + 3min + 9s);
  const auto read = parseRestorePointName(point.name);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->moment, point.moment);
  EXPECT_EQ(read->reason, RestorePointReason::deleteAllData);
  EXPECT_EQ(read->sequence, 3);
  // In turn: a day that does not exist, hour 24, an unknown reason, a number with a leading zero,
  // a dash for the first underscore, and a time of five digits.
  for (const char* name : {"2025-02-30_140309_plan", "2025-03-07_240000_plan", "2025-03-07_140309_wipe",
                           "2025-03-07_140309_plan_02", "2025-03-07-140309_plan", "2025-03-07_14030_plan"})
    EXPECT_FALSE(parseRestorePointName(name)) << name;
}

}  // namespace
}  // namespace orvane
