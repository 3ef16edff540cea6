#pragma once
// The restore points of one database, kept as files in a folder of the data directory: taking one
// before a destructive change (with a throttle for plan replacements and pruning to the newest),
// listing them, and reading one back.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "backup/backup_data.h"
#include "snapshots/restore_point.h"

namespace orvane {

class AppDatabase;

// A point with what it holds; the counts are absent when its file is damaged.
struct RestorePointSummary {
  RestorePoint point;
  std::optional<std::int64_t> courses;
  std::optional<std::int64_t> sessions;

  bool damaged() const { return !courses; }
};

class RestorePoints {
 public:
  static constexpr const char* kFolderName = "snapshots";
  static constexpr const char* kFileExtension = ".sqlite3";
  static constexpr std::size_t kKept = 20;
  // Regenerating a plan again and again within this time needs one point, not one per run.
  static constexpr std::chrono::minutes kPlanInterval{10};

  // A copy still unfinished this long after its last write was left by a program that ended during
  // it: the copy goes when the points are next opened.
  static constexpr std::chrono::hours kAbandonedAfter{1};

  // The points of `database`, kept in the folder "snapshots" of `dataDirectory` (created with the
  // first point).
  RestorePoints(AppDatabase& database, const std::filesystem::path& dataDirectory);

  // Takes a point before a change for `reason` at `moment` and keeps the 20 newest; nothing when a
  // plan replacement had its point less than ten minutes before. Never raises: a change goes on
  // without its point when taking it fails, and the first such failure is reported on stderr.
  std::optional<RestorePoint> takeBefore(RestorePointReason reason, LocalDateTime moment) noexcept;

  // Every point, newest first, with the courses and sessions it holds.
  std::vector<RestorePointSummary> list() const;
  // The same of the points kept in `dataDirectory`, for when its database cannot be opened.
  static std::vector<RestorePointSummary> listIn(const std::filesystem::path& dataDirectory);

  // The records and the data set id of the point named `name` (availability and settings are not part of a
  // point and are left at their defaults). Raises ArgumentError when no point has the name, StorageError when
  // its file is damaged.
  BackupData read(std::string_view name) const;
  static BackupData readIn(const std::filesystem::path& dataDirectory, std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::optional<RestorePoint> take(RestorePointReason reason, LocalDateTime moment);
  std::vector<RestorePoint> points() const;  // newest first
  static std::vector<RestorePoint> pointsIn(const std::filesystem::path& folder);
  std::filesystem::path fileOf(const RestorePoint& point) const;
  void pruneOldest();

  AppDatabase& database_;
  std::filesystem::path folder_;
  bool failureReported_ = false;
};

}  // namespace orvane
