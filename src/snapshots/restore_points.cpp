/*
 * Keeps a folder of database copies beside the data, and lists, reads and prunes them. The file
 * names are the only index: each operation scans the folder and parses the names, so nothing held
 * in memory can fall out of step with the disk. A copy is written under a partial name, renamed
 * when whole, and only then are the oldest points removed. The static functions work from a data
 * directory alone, without an open database, and the member versions call them.
 */
#include "snapshots/restore_points.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "models/diagnostics.h"
#include "models/errors.h"
#include "storage/app_database.h"
#include "storage/private_files.h"

namespace orvane {

namespace {

// Comes after the normal extension, so a partial copy's own extension is ".partial-" and six
// letters, and pointsIn() passes over it.
constexpr std::string_view kPartialMark = ".partial-";

// A point's copy while it is written: its name, then the mark and mkstemp's six letters.
bool isPartialCopy(const std::filesystem::path& file) {
  return file.filename().string().find(kPartialMark) != std::string::npos;
}

std::filesystem::path fileIn(const std::filesystem::path& folder, const RestorePoint& point) {
  return folder / (point.name + RestorePoints::kFileExtension);
}

}  // namespace

RestorePoints::RestorePoints(AppDatabase& database, const std::filesystem::path& dataDirectory)
    : database_(database), folder_(dataDirectory / kFolderName) {
  // Points written by an earlier build under a looser umask are made private; copies that a program
  // ending during them left unfinished go.
  std::error_code error;
  // A missing folder is left missing; take() creates it with the first point.
  if (!std::filesystem::is_directory(folder_, error)) return;
  makePrivateDirectory(folder_);
  const auto abandonedBefore = std::filesystem::file_time_type::clock::now() - kAbandonedAfter;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    // A recent partial copy may still be in the making, so age decides. The error is tested last
    // because a failed time query returns the earliest possible time, which would look abandoned.
    if (isPartialCopy(entry.path()) && entry.last_write_time(error) < abandonedBefore && !error)
      std::filesystem::remove(entry.path(), error);
    else
      keepPrivate(entry.path());
  }
}

// Lets the change go ahead whatever happens to the copy. An empty result can therefore mean a
// failure or a plan point that was not due, and callers cannot tell which. Once failureReported_
// is set, further failures are not logged.
std::optional<RestorePoint> RestorePoints::takeBefore(RestorePointReason reason,
                                                      LocalDateTime moment) noexcept {
  try {
    return take(reason, moment);
  } catch (const std::exception& error) {
    if (!failureReported_)
      logDiagnostic(DiagnosticSource::restorePoints, "Could not take a restore point before this change (" +
                                                         std::string(nameOf(reason)) +
                                                         "); it goes on without one: " + error.what());
  } catch (...) {
    if (!failureReported_)
      logDiagnostic(DiagnosticSource::restorePoints, "Could not take a restore point before this change.");
  }
  failureReported_ = true;
  return std::nullopt;
}

std::optional<RestorePoint> RestorePoints::take(RestorePointReason reason, LocalDateTime moment) {
  const std::vector<RestorePoint> existing = points();
  const RestorePoint wanted = makeRestorePoint(moment, reason);
  if (reason == RestorePointReason::generatePlan) {
    // Repeated planning would otherwise push older points out of the kept ones. Points dated after
    // the wanted moment, as when the clock was set back, do not count as recent.
    const bool recent = std::any_of(existing.begin(), existing.end(), [&](const RestorePoint& p) {
      return p.reason == reason && p.moment <= wanted.moment && wanted.moment - p.moment < kPlanInterval;
    });
    if (recent) return std::nullopt;
  }
  // Points of one second are numbered in the order they were taken, whatever their reasons.
  int sequence = 1;
  // Takes the highest number plus one, not the count: with 1 and 3 present the next is 4, so no
  // existing name is used again.
  for (const RestorePoint& p : existing)
    if (p.moment == wanted.moment) sequence = std::max(sequence, p.sequence + 1);
  const RestorePoint point = makeRestorePoint(moment, reason, sequence);

  makePrivateDirectory(folder_);
  // Written under a name of its own and renamed when whole, so a point's name always means a whole copy.
  const std::filesystem::path file = fileOf(point);
  std::string partial = file.string() + std::string(kPartialMark) + "XXXXXX";
  // mkstemp writes the chosen letters into `partial` and creates the file readable by its owner
  // alone, before any data is in it. The descriptor is not needed, as the copy goes by path.
  const int fd = ::mkstemp(partial.data());
  if (fd < 0) throw StorageError("Could not create a restore point in " + folder_.string());
  ::close(fd);
  try {
    database_.copyTo(partial);
    // Both names are in the same folder, so the rename is a single step on one file system. If it
    // or the copy fails, the partial file is removed and the error goes to the caller.
    std::filesystem::rename(partial, file);
  } catch (...) {
    ::unlink(partial.c_str());
    throw;
  }
  // After the rename, so that a failed copy does not cost an older point.
  pruneOldest();
  return point;
}

// Relies on points() giving the newest first: everything from index kKept on is the oldest part.
void RestorePoints::pruneOldest() {
  const std::vector<RestorePoint> all = points();
  for (std::size_t i = kKept; i < all.size(); ++i) std::filesystem::remove(fileOf(all[i]));
}

std::vector<RestorePoint> RestorePoints::points() const {
  return pointsIn(folder_);
}

// A folder that is missing or cannot be opened gives an empty list, since the iterator reports
// through `error`. Files with another extension or a name that does not parse are ignored, which
// also keeps pruning away from them.
std::vector<RestorePoint> RestorePoints::pointsIn(const std::filesystem::path& folder) {
  std::vector<RestorePoint> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != kFileExtension || !entry.is_regular_file()) continue;
    if (auto point = parseRestorePointName(file.stem().string())) found.push_back(std::move(*point));
  }
  std::sort(found.begin(), found.end(), newerThan);
  return found;
}

std::filesystem::path RestorePoints::fileOf(const RestorePoint& point) const {
  return fileIn(folder_, point);
}

std::vector<RestorePointSummary> RestorePoints::list() const {
  // The parent of folder_ is the data directory again, which listIn() and readIn() expect.
  return listIn(folder_.parent_path());
}

BackupData RestorePoints::read(std::string_view name) const {
  return readIn(folder_.parent_path(), name);
}

std::vector<RestorePointSummary> RestorePoints::listIn(const std::filesystem::path& dataDirectory) {
  const std::filesystem::path folder = dataDirectory / kFolderName;
  std::vector<RestorePointSummary> summaries;
  for (RestorePoint& point : pointsIn(folder)) {
    // The point is moved into the summary, so the code below has to use summary.point and not
    // `point`.
    RestorePointSummary summary{std::move(point), std::nullopt, std::nullopt};
    // Counting reads most pages already; a whole check of every point would slow the listing
    // several times over, and a restore checks its point in full anyway.
    try {
      const std::unique_ptr<AppDatabase> copy = AppDatabase::openCopy(fileIn(folder, summary.point), false);
      summary.courses = copy->countCourses();
      summary.sessions = copy->countSessions();
    } catch (const std::exception&) {
      // Needed when the courses could be counted but the sessions could not: a damaged point then
      // shows neither number.
      summary.courses.reset();  // listed as damaged
    }
    summaries.push_back(std::move(summary));
  }
  return summaries;
}

// The path is built from the parsed point, not from the text given, so only names of the known
// form lead to a file. An unknown name is an ArgumentError, thrown outside the try block so that
// it is not reported as damage. A failure in any of the loads discards the whole result; a
// half-read backup is not returned.
BackupData RestorePoints::readIn(const std::filesystem::path& dataDirectory, std::string_view name) {
  const std::filesystem::path folder = dataDirectory / kFolderName;
  const auto point = parseRestorePointName(name);
  if (!point || !std::filesystem::is_regular_file(fileIn(folder, *point)))
    throw ArgumentError("name", "No restore point has this name", name);
  try {
    const std::unique_ptr<AppDatabase> copy = AppDatabase::openCopy(fileIn(folder, *point));
    BackupData data;
    data.courses = copy->loadCourses();
    data.exams = copy->loadExams();
    data.topics = copy->loadTopics();
    data.sessions = copy->loadSessions();
    data.classMeetings = copy->loadClassMeetings();
    data.tasks = copy->loadTasks();
    data.dataSetId = copy->storedDataSetId();
    return data;
  } catch (const std::exception& error) {
    throw StorageError("The restore point " + point->name + " is damaged and could not be read (" +
                       error.what() + ")");
  }
}

}  // namespace orvane
