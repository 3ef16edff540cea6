#pragma once
// What `orvane --help` prints, and the error of a command line that does not follow it. The command
// and option names stay as they are typed in every language; what they do is said in the user's.

#include <stdexcept>
#include <string>

namespace orvane {
class Catalogue;
}

namespace orvane::cli {

// The form of the command line and its commands.
std::string usageText(const Catalogue& texts);
// What --help prints: the usage, then the options, the output forms and the exit status.
std::string helpText(const Catalogue& texts);

// Wrong usage: the program prints the message and the usage, and exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvane::cli
