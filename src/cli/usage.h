#pragma once
// What `orvane --help` prints, and the error of a command line that does not follow it.

#include <stdexcept>
#include <string_view>

namespace orvane::cli {

// The form of the command line and its commands.
extern const std::string_view kUsage;
// What --help adds to the usage: the options, the output forms and the exit status.
extern const std::string_view kHelpDetails;

// Wrong usage: the program prints the message and the usage, and exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvane::cli
