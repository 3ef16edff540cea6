// generatePlan on a realistic and a large term, beside a floor: one plain pass over the same input
// lists, the least any generator has to read.

#include <benchmark/benchmark.h>

#include "plan_inputs.h"

namespace orvane::bench {
namespace {

// The input is made once, before the loop, so each timed run pays for planning alone, including
// the release of the plan when it goes out of scope.
void generate(benchmark::State& state, const PlanData& data) {
  const PlanInput input = data.input();
  std::size_t planned = 0;
  for (auto _ : state) {
    auto plan = generatePlan(input);
    planned = plan.size();
    // Without this use of the result the optimizer could drop work whose outcome nobody reads.
    benchmark::DoNotOptimize(plan.data());
  }
  state.counters["sessions"] = static_cast<double>(planned);
}

// The sum has no meaning; it forces the reads. A done session of 60 minutes in course 3 adds 63,
// while one with another status adds nothing but still has its status read. Topics and exams give
// one field each, so the floor grows with all three lists.
void scanInputs(benchmark::State& state, const PlanData& data) {
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const StudySession& session : data.sessions)
      if (session.status == SessionStatus::done) sum += session.durationMinutes + session.courseId;
    for (const Topic& topic : data.topics) sum += topic.box;
    for (const Exam& exam : data.exams) sum += exam.date.time_since_epoch().count();
    benchmark::DoNotOptimize(sum);
  }
}

void BM_GeneratePlanRealisticTerm(benchmark::State& state) {
  generate(state, realisticTerm());
}
void BM_GeneratePlanLargeTerm(benchmark::State& state) {
  generate(state, largeTerm());
}
void BM_GeneratePlanLargeTermWith50Placed(benchmark::State& state) {
  generate(state, largeTermWithPlacedSessions());
}
void BM_FloorScanLargeTerm(benchmark::State& state) {
  scanInputs(state, largeTerm());
}

BENCHMARK(BM_GeneratePlanRealisticTerm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratePlanLargeTerm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratePlanLargeTermWith50Placed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorScanLargeTerm)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane::bench
