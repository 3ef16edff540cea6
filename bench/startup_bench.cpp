// Time from process start to the first painted frame, and peak memory, of the planner's window with
// an empty data directory and with the large term stored (20,000 sessions), beside the floor: a
// minimal Qt Widgets program opening one window. The three are started in turn, `runs` times each,
// so that a slower moment of the machine touches all of them alike. Needs a display (Xvfb will do).

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "stored_term.h"

extern char** environ;

namespace orvane::bench {
namespace {

struct Program {
  std::string label;
  std::string path;
  std::string dataHome;  // XDG_DATA_HOME; empty keeps the caller's
  std::vector<double> milliseconds;
  std::vector<double> peakMebibytes;
};

struct Launch {
  double milliseconds;
  double peakMebibytes;
};

std::vector<char*> environmentWith(const std::string& dataHome, std::string& entry) {
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable)
    if (std::string_view(*variable).substr(0, 14) != "XDG_DATA_HOME=") variables.push_back(*variable);
  if (!dataHome.empty()) {
    entry = "XDG_DATA_HOME=" + dataHome;
    variables.push_back(entry.data());
  }
  variables.push_back(nullptr);
  return variables;
}

long long readFirstFrame(int fd) {
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  const auto at = output.find("first-frame ");
  if (at == std::string::npos) throw std::runtime_error("no first frame reported: " + output);
  return std::stoll(output.substr(at + 12));
}

Launch launch(const Program& program) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string entry;
  std::vector<char*> variables = environmentWith(program.dataHome, entry);
  std::string flag = "--quit-after-first-frame";
  char* arguments[] = {const_cast<char*>(program.path.c_str()), flag.data(), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed =
      posix_spawn(&child, program.path.c_str(), &actions, nullptr, arguments, variables.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed) throw std::runtime_error("could not start " + program.path);
  const long long frame = readFirstFrame(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program.label + " failed");

  const auto startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  return {static_cast<double>(frame - startNs) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void report(const std::vector<Program>& programs) {
  const Program& floor = programs.front();
  std::printf("%-28s %12s %12s %10s\n", "", "first frame", "peak RSS", "vs floor");
  for (const Program& program : programs) {
    const double ms = median(program.milliseconds);
    std::printf("%-28s %9.1f ms %8.1f MiB %9.2fx\n", program.label.c_str(), ms, median(program.peakMebibytes),
                ms / median(floor.milliseconds));
  }
  std::printf("Goal: the planner within 2x of the floor's time, under 80 MiB with the large term.\n");
}

int run(int runs) {
  StoredTerm term;
  const std::filesystem::path empty = makeTemporaryDirectory();
  const std::filesystem::path large = makeTemporaryDirectory();
  std::filesystem::create_directory_symlink(term.directory(), large / "orvane-study");

  std::vector<Program> programs = {
      {"floor (one Qt window)", STARTUP_FLOOR_PROGRAM, empty.string(), {}, {}},
      {"planner, empty data", ORVANE_STUDY_PROGRAM, empty.string(), {}, {}},
      {"planner, 20,000 sessions", ORVANE_STUDY_PROGRAM, large.string(), {}, {}},
  };
  for (int i = 0; i < runs; ++i) {
    for (Program& program : programs) {
      const Launch result = launch(program);
      program.milliseconds.push_back(result.milliseconds);
      program.peakMebibytes.push_back(result.peakMebibytes);
    }
    // The planner made a data directory of its own in the empty home; each run starts without one.
    std::filesystem::remove_all(empty / "orvane-study");
  }
  report(programs);
  std::filesystem::remove_all(empty);
  std::filesystem::remove_all(large);
  return 0;
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char* argv[]) {
  try {
    return orvane::bench::run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 10);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
}
