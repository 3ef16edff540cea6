#pragma once
// Runs the built `orvane` program as a user would, and collects what it printed and its exit status.

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `orvane` with `arguments` and empty standard input. HOME is `home`, so that a run without
// --data-dir never reaches the real user's data; the time zone is the test's. Standard output goes
// to `stdoutFile` when one is given (and is then not collected).
CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
              const std::filesystem::path& stdoutFile = {});

}  // namespace orvane::testing
