#pragma once
// The large term of plan_inputs.h stored in a real database, for benchmarks of the state and of the
// backup file.

#include <filesystem>
#include <memory>

#include "backup/backup_data.h"
#include "plan_inputs.h"
#include "storage/app_database.h"

namespace orvane::bench {

// A new empty directory under the system's temporary directory; the caller removes it.
std::filesystem::path makeTemporaryDirectory();

// A temporary data directory with the large term in quessa.db; removed with the object.
class StoredTerm {
 public:
  StoredTerm();
  ~StoredTerm();
  StoredTerm(const StoredTerm&) = delete;
  StoredTerm& operator=(const StoredTerm&) = delete;

  const std::filesystem::path& directory() const { return directory_; }
  std::filesystem::path databaseFile() const { return directory_ / AppDatabase::kFileName; }
  AppDatabase& database() { return *database_; }
  const PlanData& term() const { return term_; }
  // The same records as a backup holds them.
  BackupData backup() const;

 private:
  std::filesystem::path directory_;
  PlanData term_;
  std::unique_ptr<AppDatabase> database_;
};

// The one large term of a benchmark program, made at its first use and shared by its benchmarks.
StoredTerm& storedTerm();

}  // namespace orvane::bench
