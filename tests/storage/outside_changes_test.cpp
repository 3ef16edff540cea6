/*
 * These tests check how one open AppDatabase notices and follows changes that others make to its
 * file. A second connection, a renamed file, a deleted file or a reader holding a lock plays the
 * other program. The calls under test are changedOutside, which compares the file with what was
 * last read, and readConsistently, which reads the current state and thereby settles the answer
 * back to false.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "storage/app_database.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using testing::makeCourse;

// Loading inside readConsistently matters beyond the names: it is this read that makes
// changedOutside false again in the tests.
std::vector<std::string> courseNames(AppDatabase& db) {
  std::vector<std::string> names;
  db.readConsistently([&] {
    for (const Course& course : db.loadCourses()) names.push_back(course.name);
  });
  return names;
}

// Whether this process has the file mapped into its memory now.
bool mapped(const std::filesystem::path& file) {
  // The maps file lists resolved paths, so symbolic links in the temporary path must be resolved
  // before comparing. The call throws if the file does not exist.
  const std::string name = std::filesystem::canonical(file).string();
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.ends_with(name)) return true;
  return false;
}

class OutsideChangesTest : public ::testing::Test {
 protected:
  // An empty read gives changedOutside a starting point to compare with. The database is already
  // open here, since members are initialised before the constructor body runs.
  OutsideChangesTest() {
    db->readConsistently([] {});
  }

  // The directory is declared before the database, so it exists when the file is opened and
  // outlives the connection.
  testing::TempDir dir;
  std::unique_ptr<AppDatabase> db = AppDatabase::open(dir.path());
};

TEST_F(OutsideChangesTest, AnotherProgramsCommitCountsAndOwnWritesDoNot) {
  db->insertCourse(makeCourse("Own"));
  EXPECT_FALSE(db->changedOutside());

  const auto other = AppDatabase::open(dir.path());
  other->insertCourse(makeCourse("Theirs"));
  EXPECT_TRUE(db->changedOutside());
  EXPECT_TRUE(db->changedOutside()) << "asking again does not forget the change";

  EXPECT_THAT(courseNames(*db), ElementsAre("Own", "Theirs"));
  EXPECT_FALSE(db->changedOutside());
}

TEST_F(OutsideChangesTest, AWholeReadLeavesNoPageOfTheFileInMemory) {
  db->insertCourse(makeCourse("One"));
  const std::filesystem::path file = dir.path() / AppDatabase::kFileName;
  bool mappedWhileReading = false;
  db->readConsistently([&] {
    db->loadCourses();
    // The check has to run inside the callback, because the mapping is expected to be gone once
    // the read ends.
    mappedWhileReading = mapped(file);
  });
  EXPECT_TRUE(mappedWhileReading) << "the read goes through a map of the file";
  EXPECT_FALSE(mapped(file));
  db->insertCourse(makeCourse("Two"));
  EXPECT_THAT(courseNames(*db), ElementsAre("One", "Two"));
}

TEST_F(OutsideChangesTest, AFilePutInThePlaceOfTheDatabaseIsOpenedInstead) {
  db->insertCourse(makeCourse("Old"));
  testing::TempDir elsewhere;
  AppDatabase::open(elsewhere.path())->insertCourse(makeCourse("Restored"));
  // The rename replaces the directory entry while db still has the old file open, so the path and
  // the open handle now refer to different files.
  std::filesystem::rename(elsewhere.path() / AppDatabase::kFileName, dir.path() / AppDatabase::kFileName);

  EXPECT_TRUE(db->changedOutside());
  EXPECT_THAT(courseNames(*db), ElementsAre("Restored"));
  EXPECT_FALSE(db->changedOutside());

  // Writes from now on land in the file the path names.
  db->insertCourse(makeCourse("After"));
  EXPECT_THAT(courseNames(*AppDatabase::open(dir.path())), ElementsAre("After", "Restored"));
}

TEST_F(OutsideChangesTest, ADeletedFileIsNoReasonToStartAnEmptyOne) {
  db->insertCourse(makeCourse("Kept"));
  std::filesystem::remove(dir.path() / AppDatabase::kFileName);
  // An open file stays readable after its name is removed, so the course can still be loaded
  // below.
  EXPECT_FALSE(db->changedOutside());
  EXPECT_THAT(courseNames(*db), ElementsAre("Kept"));
}

TEST_F(OutsideChangesTest, AWriteWaitsWhileAnotherProgramReads) {
  // The other program holds the file's shared lock for a moment, as a window loading its data does.
  SqliteConnection reader(dir.path() / AppDatabase::kFileName);
  reader.execute("BEGIN");
  // A plain BEGIN takes no lock yet. This first read takes the shared lock, and the open
  // transaction holds it until COMMIT.
  reader.prepare("SELECT count(*) FROM courses").step();
  // The lock is released from a second thread because replaceAll blocks this one. It must wait out
  // the roughly 300 milliseconds instead of failing as busy.
  std::thread release([&reader] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    reader.execute("COMMIT");
  });
  EXPECT_NO_THROW(db->replaceAll({makeCourse("Imported", 1)}, {}, {}, {}));
  release.join();
  EXPECT_THAT(courseNames(*db), ElementsAre("Imported"));
}

}  // namespace
}  // namespace orvane
