// `orvane`: the headless companion of the window, over the same data directory.

#include <sys/stat.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/usage.h"
#include "project_version.h"

int main(int argc, char* argv[]) {
  using namespace orvane::cli;
  // Everything written here (the data, its restore points, exported files) is the student's own.
  ::umask(077);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  Invocation invocation;
  try {
    invocation = parseInvocation(arguments);
  } catch (const UsageError& error) {
    std::cerr << "orvane: " << error.what() << "\n\n" << kUsage << "Run 'orvane --help' for more.\n";
    return 2;
  }
  if (invocation.help) {
    std::cout << kUsage << kHelpDetails;
    return 0;
  }
  if (invocation.version) {
    std::cout << "orvane " << orvane::kProjectVersion << '\n';
    return 0;
  }
  int status = 1;
  try {
    status = runCommand(invocation);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  // Output that never arrived (a full disk, a closed pipe) must not pass for success.
  if (!std::cout.flush()) {
    std::cerr << "orvane: could not write to standard output\n";
    return 1;
  }
  return status;
}
