/*
 * Collects benchmark times while the console output goes on as usual, then prints the wanted
 * quotients at the end. Times are keyed by function name without arguments, so a later run of the
 * same function replaces an earlier one.
 */
#include "ratio_reporter.h"

#include <cstdio>
#include <utility>

namespace orvane::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const std::string& name = run.run_name.function_name;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
      medians_[name] = run.GetAdjustedRealTime();
    else if (run.run_type == Run::RT_Iteration)
      singles_[name] = run.GetAdjustedRealTime();
  }
}

std::optional<double> RatioReporter::timeOf(const std::string& name) const {
  // The median over repetitions is preferred to a single run's time.
  for (const auto* times : {&medians_, &singles_}) {
    const auto it = times->find(name);
    if (it != times->end()) return it->second;
  }
  return std::nullopt;
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const Ratio& ratio : ratios_) {
    const auto measured = timeOf(ratio.measured);
    const auto floor = timeOf(ratio.floor);
    // A pair is left out when a filter dropped one side. Adjusted times are in each benchmark's
    // own unit, so both sides must use the same one.
    if (measured && floor && *floor > 0) std::printf("%s: %.2fx\n", ratio.label.c_str(), *measured / *floor);
  }
}

int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace orvane::bench
