#pragma once
// A program the sync tests start beside them (a calendar server, a bus, a keyring), ended with them.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::testing {

struct ChildOptions {
  std::vector<std::string> arguments;    // the program first, found on PATH
  std::vector<std::string> environment;  // "NAME=value", over the test program's own
  std::string input;                     // written to its standard input, which is then closed
  std::filesystem::path log;             // its standard output and error
};

class ChildProcess {
 public:
  explicit ChildProcess(const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Ends it (SIGTERM) and waits for it.
  void stop();

 private:
  pid_t pid_ = -1;
};

// Polls until something listens on the loopback port; false when nothing does within a few seconds.
bool waitForPort(int port);

// A port of 127.0.0.1 that nothing listens on now.
int freePort();

}  // namespace orvane::testing
