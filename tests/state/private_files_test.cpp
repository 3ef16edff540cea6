// The data directory and its files are the student's own, whatever the umask: made so, and made so
// again when an earlier build left them readable by others.

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "snapshots/restore_points.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

mode_t modeOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 0777;
}

// The usual umask while the test runs, whatever the test runner's.
class UsualUmask {
 public:
  UsualUmask() : saved_(::umask(022)) {}
  ~UsualUmask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

class PrivateFilesTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir() const { return home.path() / "orvane-study"; }
  std::filesystem::path database() const { return dataDir() / AppDatabase::kFileName; }
  std::filesystem::path preferencesFile() const { return dataDir() / JsonFilePreferenceStore::kFileName; }

  // Opens the data as the programs do, stores a preference and takes a restore point.
  void useTheData() {
    const auto db = AppDatabase::open(dataDir());
    db->insertCourse(testing::makeCourse("Algebra"));
    JsonFilePreferenceStore(preferencesFile()).setString("language_code", "es");
    RestorePoints points(*db, dataDir());
    points.takeBefore(RestorePointReason::deleteAllData, LocalDateTime{std::chrono::local_days{}});
  }

  UsualUmask umask;
  testing::TempDir home;
};

TEST_F(PrivateFilesTest, EverythingTheDataIsKeptInIsMadeForItsOwnerOnly) {
  useTheData();
  EXPECT_EQ(modeOf(dataDir()), 0700u);
  EXPECT_EQ(modeOf(database()), 0600u);
  EXPECT_EQ(modeOf(preferencesFile()), 0600u);
  EXPECT_EQ(modeOf(dataDir() / RestorePoints::kFolderName), 0700u);
  std::size_t points = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir() / RestorePoints::kFolderName)) {
    EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
    ++points;
  }
  EXPECT_EQ(points, 1u);

  // The journal of a write in progress takes the database's mode.
  SqliteConnection writer(database());
  writer.execute("BEGIN IMMEDIATE; UPDATE courses SET name = 'Geometry'");
  std::filesystem::path journal = database();
  journal += "-journal";
  EXPECT_EQ(modeOf(journal), 0600u);
  writer.execute("ROLLBACK");
}

TEST_F(PrivateFilesTest, WhatAnEarlierBuildLeftReadableByOthersIsTightenedAtStart) {
  useTheData();
  const std::filesystem::path folder = dataDir() / RestorePoints::kFolderName;
  std::vector<std::filesystem::path> files{database(), preferencesFile()};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  for (const auto& file : files) ::chmod(file.c_str(), 0644);
  ::chmod(dataDir().c_str(), 0755);
  ::chmod(folder.c_str(), 0755);

  useTheData();
  EXPECT_EQ(modeOf(dataDir()), 0700u);
  EXPECT_EQ(modeOf(folder), 0700u);
  for (const auto& file : files) EXPECT_EQ(modeOf(file), 0600u) << file;
}

}  // namespace
}  // namespace orvane
