// The dashboard's figures over a large history: every progress query once, beside a floor of one plain
// pass over the same sessions.

#include <benchmark/benchmark.h>
#include <filesystem>

#include "plan_inputs.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"

namespace orvane::bench {
namespace {

// Puts the large term into a database in a temporary directory and loads a state from it. The
// state is declared last, so it is destroyed first, while the database and the preferences it was
// made with still exist.
struct LoadedState {
  LoadedState() {
    const PlanData data = largeTerm();
    directory = std::filesystem::temp_directory_path() / "orvane-queries-bench";
    // An earlier run that was cut short may have left its files here.
    std::filesystem::remove_all(directory);
    database = AppDatabase::open(directory);
    database->replaceAll(data.courses, data.exams, data.sessions, data.topics);
    const LocalDateTime now = LocalDateTime{data.today} + std::chrono::hours{15};
    // The clock stands still at 15:00 of the term's own day, so the results do not depend on the
    // day the benchmark runs. The lambda captures by value because the local is gone once the
    // constructor ends.
    state = std::make_unique<AppState>(*database, preferences, nullptr, [now] { return now; });
    state->load();
  }
  ~LoadedState() { std::filesystem::remove_all(directory); }

  std::filesystem::path directory;
  std::unique_ptr<AppDatabase> database;
  MemoryPreferenceStore preferences;
  std::unique_ptr<AppState> state;
};

// Built on the first call and then shared, so neither benchmark loads the term again; both call it
// before their timed loop.
LoadedState& loaded() {
  static LoadedState instance;
  return instance;
}

void BM_DashboardQueries(benchmark::State& run) {
  const AppState& s = *loaded().state;
  const LocalDateTime now = s.now();
  for (auto _ : run) {
    // DoNotOptimize keeps the compiler from dropping a query whose result nobody uses.
    benchmark::DoNotOptimize(s.streak());
    benchmark::DoNotOptimize(s.todayProgress());
    benchmark::DoNotOptimize(s.weekProgress());
    benchmark::DoNotOptimize(s.doneMinutesLastDays());
    benchmark::DoNotOptimize(s.averageRecall());
    benchmark::DoNotOptimize(s.averageFocusMinutes());
    benchmark::DoNotOptimize(s.masteredTopicCount());
    benchmark::DoNotOptimize(s.upNext());
    benchmark::DoNotOptimize(s.upcomingExams());
    // front() needs at least one course; the large term has 40.
    benchmark::DoNotOptimize(s.nextExamFor(s.courses()->front().id));
    benchmark::DoNotOptimize(s.weeklyStudyDemandMinutes());
    benchmark::DoNotOptimize(s.sessionsOn(now));
    benchmark::DoNotOptimize(s.meetingsOn(now));
    benchmark::DoNotOptimize(s.classMeetingsFor(s.courses()->front().id));
    benchmark::DoNotOptimize(s.courseById(s.courses()->back().id));
    benchmark::DoNotOptimize(s.upcomingPlanned());
    benchmark::DoNotOptimize(s.upcomingTaskReminders());
  }
}
BENCHMARK(BM_DashboardQueries)->Unit(benchmark::kMicrosecond);

// The floor: one pass over the same sessions adding up their minutes.
void BM_SessionPassFloor(benchmark::State& run) {
  const auto& sessions = *loaded().state->sessions();
  for (auto _ : run) {
    std::int64_t minutes = 0;
    for (const StudySession& session : sessions) minutes += session.durationMinutes;
    benchmark::DoNotOptimize(minutes);
  }
}
BENCHMARK(BM_SessionPassFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane::bench
