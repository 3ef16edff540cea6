// The state and the backup file over the large term (40 courses, 400 topics, 120 exams, 20,000
// sessions): AppState.load beside a raw sqlite3 scan of the same tables, the floor any loader must
// pay; encoding and decoding the backup; and generatePlan end to end, with the database's
// delete-and-insert transaction, alone and with the restore point taken before it, and that restore
// point by itself.

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "backup/backup_codec.h"
#include "ratio_reporter.h"
#include "snapshots/restore_points.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

LocalDateTime morningOf(const StoredTerm& term) {
  return LocalDateTime{term.term().today} + 8h;
}

void BM_AppStateLoad(benchmark::State& state) {
  StoredTerm& term = storedTerm();
  MemoryPreferenceStore preferences;
  for (auto _ : state) {
    AppState app(term.database(), preferences, nullptr, [&] { return morningOf(term); });
    app.load();
    benchmark::DoNotOptimize(app.sessions()->data());
  }
}

// Every column of every row that `queries` give, read in its stored type and nothing more.
void scanRaw(benchmark::State& state, const std::vector<std::string>& queries) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(storedTerm().databaseFile().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const std::string& query : queries) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr);
      while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
          switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
              sum += sqlite3_column_int64(statement, column);
              break;
            case SQLITE_FLOAT:
              sum += static_cast<std::int64_t>(sqlite3_column_double(statement, column));
              break;
            case SQLITE_TEXT:
              sum += sqlite3_column_bytes(statement, column) + *sqlite3_column_text(statement, column);
              break;
            default:
              break;
          }
        }
      }
      sqlite3_finalize(statement);
    }
    benchmark::DoNotOptimize(sum);
  }
  sqlite3_close(db);
}

// The six tables as they lie on disk: the least any reader pays.
void BM_RawSqliteScan(benchmark::State& state) {
  scanRaw(state, {"SELECT * FROM courses", "SELECT * FROM exams", "SELECT * FROM topics",
                  "SELECT * FROM sessions", "SELECT * FROM class_meetings", "SELECT * FROM tasks"});
}

void BM_EncodeBackup(benchmark::State& state) {
  const BackupData data = storedTerm().backup();
  std::size_t size = 0;
  for (auto _ : state) size = encodeBackup(data, morningOf(storedTerm())).size();
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_DecodeBackup(benchmark::State& state) {
  const std::string text = encodeBackup(storedTerm().backup(), morningOf(storedTerm()));
  for (auto _ : state) {
    const BackupData data = decodeBackup(text);
    benchmark::DoNotOptimize(data.sessions.data());
  }
}

// A state over the stored term, ready to plan it, with a clock the runs move.
struct PlanningApp {
  explicit PlanningApp(StoredTerm& term)
      : now(morningOf(term)), app(term.database(), preferences, nullptr, [this] { return now; }) {
    app.load();
    app.setAvailability(term.term().availability);
    app.setSettings(term.term().settings);
  }

  MemoryPreferenceStore preferences;
  LocalDateTime now;
  AppState app;
};

// Each run replaces what the run before planned from today on, as pressing the button again does.
// With restore points, the clock moves past the throttle before each run, so every run takes one.
void generatePlanRuns(benchmark::State& state, bool withRestorePoints) {
  StoredTerm& term = storedTerm();
  PlanningApp planning(term);
  RestorePoints points(term.database(), term.directory());
  if (withRestorePoints) planning.app.setRestorePoints(&points);
  std::int64_t planned = 0;
  for (auto _ : state) {
    planned = planning.app.generatePlan();
    planning.now += RestorePoints::kPlanInterval;
  }
  state.counters["sessions"] = static_cast<double>(planned);
}

// The undo of a plan: the plan before it comes back in place of the new one, in one transaction.
void BM_AppStateUndoGeneratePlan(benchmark::State& state) {
  PlanningApp planning(storedTerm());
  for (auto _ : state) {
    state.PauseTiming();
    planning.app.generatePlan();
    state.ResumeTiming();
    if (planning.app.undo().result != HistoryStepResult::done) state.SkipWithError("not undone");
  }
}

void BM_AppStateGeneratePlan(benchmark::State& state) {
  generatePlanRuns(state, false);
}

void BM_AppStateGeneratePlanWithRestorePoint(benchmark::State& state) {
  generatePlanRuns(state, true);
}

// One restore point of the stored term: the copy, and the pruning to the newest twenty.
void BM_TakeRestorePoint(benchmark::State& state) {
  StoredTerm& term = storedTerm();
  RestorePoints points(term.database(), term.directory());
  LocalDateTime moment = morningOf(term);
  for (auto _ : state) {
    moment += 1s;
    if (!points.takeBefore(RestorePointReason::deleteAllData, moment)) state.SkipWithError("no point taken");
  }
}

// Listing the points with what each holds, as the window's dialog and `orvane snapshots` do.
void BM_ListRestorePoints(benchmark::State& state) {
  StoredTerm& term = storedTerm();
  const RestorePoints points(term.database(), term.directory());
  std::size_t listed = 0;
  for (auto _ : state) listed = points.list().size();
  state.counters["points"] = static_cast<double>(listed);
}

BENCHMARK(BM_AppStateLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeBackup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBackup)->Unit(benchmark::kMillisecond);
// Last: they add the planned sessions to the stored term, and points to its data directory.
BENCHMARK(BM_AppStateGeneratePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppStateUndoGeneratePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppStateGeneratePlanWithRestorePoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeRestorePoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListRestorePoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::runWithRatios(
      argc, argv,
      {{"BM_AppStateLoad", "BM_RawSqliteScan", "AppState.load / raw sqlite3 scan"},
       {"BM_AppStateGeneratePlanWithRestorePoint", "BM_AppStateGeneratePlan",
        "generatePlan with its restore point / generatePlan"},
       {"BM_AppStateUndoGeneratePlan", "BM_AppStateGeneratePlan", "undo of generatePlan / generatePlan"},
       {"BM_TakeRestorePoint", "BM_AppStateGeneratePlan", "restore point / generatePlan"}});
}
