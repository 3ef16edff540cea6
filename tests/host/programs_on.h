#pragma once
// Finding the programs that run on a data home: what a test or a benchmark started, and what those
// started in turn (the agent that a window starts is nobody's child). Without Qt, for the benchmarks.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::testing {

// The processes of `program` (its name as the kernel keeps it) whose XDG_DATA_HOME is `dataHome`.
std::vector<pid_t> programsOn(const std::filesystem::path& dataHome, const std::string& program);

}  // namespace orvane::testing
