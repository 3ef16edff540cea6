// Reading a backup file takes only a regular file of a bounded size: a device, a pipe or a huge file
// is refused before anything is read from it.

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "backup/backup_codec.h"
#include "backup/text_files.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

std::optional<FileRefusedError::Reason> refusalOf(const std::filesystem::path& file) {
  try {
    readBackupFile(file);
  } catch (const FileRefusedError& error) {
    return error.reason();
  }
  return std::nullopt;
}

TEST(BackupFile, WhatIsNoRegularFileIsRefusedAtOnce) {
  testing::TempDir dir;
  const auto pipe = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::filesystem::path& file :
       {std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/urandom"), pipe, dir.path()})
    EXPECT_EQ(refusalOf(file), FileRefusedError::Reason::notARegularFile) << file;
}

TEST(BackupFile, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
  testing::TempDir dir;
  const auto huge = dir.path() / "huge.json";
  const std::string backup = encodeBackup(BackupData{}, LocalDateTime{});
  std::ofstream(huge) << backup;
  std::filesystem::resize_file(huge, kLargestBackupFile + 1);  // sparse: no time spent writing it
  EXPECT_EQ(refusalOf(huge), FileRefusedError::Reason::tooLarge);
  std::filesystem::resize_file(huge, backup.size());
  EXPECT_TRUE(readBackupFile(huge).courses.empty());
}

}  // namespace
}  // namespace orvane
