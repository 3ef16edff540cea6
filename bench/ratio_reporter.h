#pragma once
// The console report, followed by the ratios of chosen benchmarks to their floors measured in the
// same run: medians when the run has repetitions, the single figure otherwise.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace orvane::bench {

struct Ratio {
  std::string measured;  // benchmark function names
  std::string floor;
  std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::optional<double> timeOf(const std::string& name) const;

  std::vector<Ratio> ratios_;
  // Real times by function name: the medians of repeated runs, and the figures of single ones.
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

// The whole of a benchmark program's main: reads Google Benchmark's options, runs the benchmarks
// and reports them with `ratios`. 1 for options it does not know.
int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

}  // namespace orvane::bench
