// What the progress page and the exam outlooks read over the large stored term (40 courses, 400
// topics, 120 exams, 20,000 sessions, a generated plan on top), beside a floor of one plain pass over
// the same sessions.

#include <benchmark/benchmark.h>

#include "ratio_reporter.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "state/progress_pictures.h"
#include "stored_term.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

struct PlannedTerm {
  PlannedTerm() : state(storedTerm().database(), preferences, nullptr, [this] { return now; }) {
    state.load();
    state.setAvailability(storedTerm().term().availability);
    state.setSettings(storedTerm().term().settings);
    state.generatePlan();
  }

  MemoryPreferenceStore preferences;
  LocalDateTime now = LocalDateTime{storedTerm().term().today} + 10h;
  AppState state;
};

PlannedTerm& planned() {
  static PlannedTerm instance;
  return instance;
}

// The floor: one pass over the same sessions adding up the minutes of those not skipped.
void BM_SessionPassFloor(benchmark::State& run) {
  const auto& sessions = *planned().state.sessions();
  for (auto _ : run) {
    std::int64_t minutes = 0;
    for (const StudySession& session : sessions)
      if (session.status != SessionStatus::skipped) minutes += session.durationMinutes;
    benchmark::DoNotOptimize(minutes);
  }
}

void BM_ExamOutlooks(benchmark::State& run) {
  const AppState& state = planned().state;
  for (auto _ : run) benchmark::DoNotOptimize(examOutlooks(state));
}

// Everything the Progress page reads: the outlooks and the data of its four pictures.
void BM_ProgressPictures(benchmark::State& run) {
  const AppState& state = planned().state;
  for (auto _ : run) {
    benchmark::DoNotOptimize(examOutlooks(state));
    benchmark::DoNotOptimize(studyHeatmap(state));
    benchmark::DoNotOptimize(weeklyCourseMinutes(state));
    benchmark::DoNotOptimize(recallByWeek(state));
    benchmark::DoNotOptimize(comingDays(state));
  }
}

BENCHMARK(BM_SessionPassFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamOutlooks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgressPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::runWithRatios(
      argc, argv,
      {{"BM_ExamOutlooks", "BM_SessionPassFloor", "outlooks of every exam / one pass over the sessions"},
       {"BM_ProgressPictures", "BM_SessionPassFloor",
        "all the progress page reads / one pass over the sessions"}});
}
