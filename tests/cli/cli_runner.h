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

// What a run gets beyond its arguments.
struct CliSetting {
  std::string input;                     // its standard input
  std::vector<std::string> environment;  // "NAME=value" entries beside HOME and TZ
};

// Runs `orvane` with `arguments`. HOME is `home`, so that a run without --data-dir never reaches the
// real user's data; the time zone is the test's. Standard output goes to `stdoutFile` when one is
// given (and is then not collected).
CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
              const std::filesystem::path& stdoutFile = {}, const CliSetting& setting = {});

}  // namespace orvane::testing
