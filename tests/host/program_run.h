#pragma once
// Runs the built Orvane_Study (or another program) as a user would start it: offscreen, on the data
// under `dataHome`, and never reaching the desktop's notification server unless given a bus. Ends it,
// if still running, when done with.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::testing {

class ProgramRun {
 public:
  ProgramRun(const std::filesystem::path& dataHome, const std::vector<std::string>& arguments = {});
  // `environment` entries ("NAME=value") replace those of the same name, such as the session bus.
  ProgramRun(const std::string& program, const std::filesystem::path& dataHome,
             const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Waits, with this test's event loop running, until the program ends: its exit status, or -1 when
  // a signal ended it or it still runs after a generous while.
  int waitForExit();
  void kill(int signal);
  std::string output() const;       // what it wrote to standard output
  std::string errorOutput() const;  // what it wrote to standard error

 private:
  std::filesystem::path outFile_;
  std::filesystem::path errFile_;
  pid_t pid_ = 0;
  bool ended_ = false;
  int status_ = -1;
};

// Kills the processes of `program` on the data under `dataHome` (see programsOn) and waits until they
// are gone.
void endProgramsOn(const std::filesystem::path& dataHome, const std::string& program);

// Waits, with the event loop running, until `file` exists; false when it never comes.
bool waitForFile(const std::filesystem::path& file);

}  // namespace orvane::testing
