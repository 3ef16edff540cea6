#pragma once
// Runs the built Orvane_Study as a user would start it: offscreen, on the data under `dataHome`, and
// never reaching the desktop's notification server. Ends it, if still running, when done with.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::testing {

class ProgramRun {
 public:
  ProgramRun(const std::filesystem::path& dataHome, const std::vector<std::string>& arguments = {});
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Waits, with this test's event loop running, until the program ends: its exit status, or -1 when
  // a signal ended it or it still runs after a generous while.
  int waitForExit();
  void kill(int signal);
  std::string output() const;  // what it wrote to standard output

 private:
  std::filesystem::path outFile_;
  pid_t pid_ = 0;
  bool ended_ = false;
  int status_ = -1;
};

// Waits, with the event loop running, until `file` exists; false when it never comes.
bool waitForFile(const std::filesystem::path& file);

}  // namespace orvane::testing
