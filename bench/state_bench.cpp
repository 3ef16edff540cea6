// The state and the backup file over the large term (40 courses, 400 topics, 120 exams, 20,000
// sessions): AppState.load beside a raw sqlite3 scan of the same tables, the floor any loader must
// pay; encoding and decoding the backup; and generatePlan end to end, with the database's
// delete-and-insert transaction.

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "backup/backup_codec.h"
#include "ratio_reporter.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

StoredTerm& storedTerm() {
  static StoredTerm term;
  return term;
}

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

// Each run replaces what the run before planned from today on, as pressing the button again does.
void BM_AppStateGeneratePlan(benchmark::State& state) {
  StoredTerm& term = storedTerm();
  MemoryPreferenceStore preferences;
  AppState app(term.database(), preferences, nullptr, [&] { return morningOf(term); });
  app.load();
  app.setAvailability(term.term().availability);
  app.setSettings(term.term().settings);
  std::int64_t planned = 0;
  for (auto _ : state) planned = app.generatePlan();
  state.counters["sessions"] = static_cast<double>(planned);
}

BENCHMARK(BM_AppStateLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeBackup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBackup)->Unit(benchmark::kMillisecond);
// Last: it adds the planned sessions to the stored term.
BENCHMARK(BM_AppStateGeneratePlan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvane::bench::RatioReporter reporter(
      {{"BM_AppStateLoad", "BM_RawSqliteScan", "AppState.load / raw sqlite3 scan"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
