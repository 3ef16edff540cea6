// `orvane`: the headless companion of the window, over the same data directory.

#include <sys/stat.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/message_language.h"
#include "cli/usage.h"
#include "i18n/catalogue.h"
#include "project_version.h"

int main(int argc, char* argv[]) {
  using namespace orvane::cli;
  // Everything written here (the data, its restore points, exported files) is the student's own.
  ::umask(077);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const orvane::Catalogue texts(messageLanguage(arguments));
  Invocation invocation;
  try {
    invocation = parseInvocation(arguments, texts);
  } catch (const UsageError& error) {
    std::cerr << "orvane: " << error.what() << "\n\n"
              << usageText(texts) << texts.i18n("Run 'orvane --help' for more.") << '\n';
    return 2;
  }
  if (invocation.help) {
    std::cout << helpText(texts);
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
    std::cerr << "orvane: " << texts.i18n("could not write to standard output") << '\n';
    return 1;
  }
  return status;
}
