#pragma once
// The saved data read on the second core while Qt starts on the first: the database opened (created
// or upgraded when needed), the preferences read and the state loaded, all before the window needs them.

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "i18n/localized_formatting.h"
#include "snapshots/restore_points.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"

namespace orvane {

class BackgroundLoad {
 public:
  enum class Step { openDatabase, readData };

  // The records and preferences of `dataDir`, ready once wait() returns.
  struct Loaded {
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<JsonFilePreferenceStore> preferences;
    std::unique_ptr<AppState> state;
    std::unique_ptr<RestorePoints> restorePoints;
    // Dates and numbers in the loaded language: making them reads the locale data, a few milliseconds.
    std::optional<LocalizedFormatting> formatting;
  };

  explicit BackgroundLoad(std::filesystem::path dataDir);
  BackgroundLoad(const BackgroundLoad&) = delete;
  BackgroundLoad& operator=(const BackgroundLoad&) = delete;
  ~BackgroundLoad();

  // Waits for the load; rethrows what made it fail, which failedStep() then names.
  Loaded& wait();
  Step failedStep() const { return step_; }

 private:
  void run();

  std::filesystem::path dataDir_;
  Loaded loaded_;
  Step step_ = Step::openDatabase;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace orvane
