#pragma once
// An AppState over a fresh database in a temporary directory, with a clock the test sets.

#include <memory>

#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"
#include "support/temp_dir.h"

namespace orvane::testing {

struct StateHarness {
  // A write waits `busyWait` for another connection's lock before it fails.
  explicit StateHarness(LocalDateTime start, std::chrono::milliseconds busyWait = kDefaultBusyWait)
      : db(AppDatabase::open(dir.path(), busyWait)), now(start) {}

  // Loads what the database holds into a new state, as a start of the program would.
  AppState& load(ReminderService* reminders = nullptr) {
    state = std::make_unique<AppState>(*db, preferences, reminders, [this] { return now; });
    state->load();
    return *state;
  }

  TempDir dir;
  std::unique_ptr<AppDatabase> db;
  MemoryPreferenceStore preferences;
  LocalDateTime now;
  std::unique_ptr<AppState> state;
};

}  // namespace orvane::testing
