// Time from process start to the first painted frame, and peak memory, of the planner's window with
// an empty data directory and with the large term stored (20,000 sessions), beside the floor: a
// minimal Qt Widgets program opening one window. The three are started in turn, `runs` times each,
// so that a slower moment of the machine touches all of them alike. Needs a display (Xvfb will do).
// The planner also reports when it is interactive (its services started after the first frame). Both
// programs are traced: each step's median duration is printed after the table, the floor's loading
// and Qt's start beside the planner's. A second planner program given after the count (another build,
// say) is started in the same turns: on a machine whose speed drifts by a tenth from one minute to
// the next, only starts taken side by side tell two builds apart.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/programs_on.h"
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
  std::vector<double> interactive;  // empty for the floor, which has no services
  std::vector<std::pair<std::string, std::vector<double>>> steps;  // in the order they ran
};

// What one start printed: moments in nanoseconds of the shared monotonic clock.
struct Output {
  long long firstFrame = 0;
  long long interactive = 0;
  std::vector<std::pair<std::string, long long>> marks;
};

struct Launch {
  double milliseconds;
  double peakMebibytes;
  double interactive;
  std::vector<std::pair<std::string, double>> steps;  // each step's own duration
};

// The planner writes the reminder agent's autostart entry on its first start: into a folder of the
// benchmark's own, never the desktop's.
std::vector<char*> environmentWith(const std::string& dataHome, std::string& entry, std::string& config) {
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name(*variable);
    if (!name.starts_with("XDG_DATA_HOME=") && !name.starts_with("XDG_CONFIG_HOME="))
      variables.push_back(*variable);
  }
  if (!dataHome.empty()) {
    entry = "XDG_DATA_HOME=" + dataHome;
    variables.push_back(entry.data());
    config = "XDG_CONFIG_HOME=" + dataHome + "/config";
    variables.push_back(config.data());
  }
  variables.push_back(nullptr);
  return variables;
}

// With a session bus and a notification server the planner starts the reminder agent, which outlives
// it: each start ends the one it started, so that every start finds none and none is left behind.
void endRemindersAgents(const std::string& dataHome) {
  if (dataHome.empty()) return;
  for (const pid_t agent : orvane::testing::programsOn(dataHome, "orvane-reminders")) ::kill(agent, SIGKILL);
}

Output readOutput(int fd) {
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  Output output;
  std::istringstream lines(text);
  for (std::string word; lines >> word;) {
    if (word == "first-frame") {
      lines >> output.firstFrame;
    } else if (word == "interactive") {
      lines >> output.interactive;
    } else if (word == "mark") {
      std::string name;
      long long at = 0;
      lines >> name >> at;
      output.marks.emplace_back(name, at);
    }
  }
  if (output.firstFrame == 0) throw std::runtime_error("no first frame reported: " + text);
  return output;
}

double millisecondsBetween(long long from, long long to) {
  return static_cast<double>(to - from) / 1e6;
}

Launch launch(const Program& program) {
  int pipeEnds[2];
  // Close-on-exec: only the copy made standard output reaches the child, and from it what it starts.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string entry;
  std::string config;
  std::vector<char*> variables = environmentWith(program.dataHome, entry, config);
  std::string flag = "--quit-after-first-frame";
  std::string trace = "--startup-trace";
  char* arguments[] = {const_cast<char*>(program.path.c_str()), flag.data(), trace.data(), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed =
      posix_spawn(&child, program.path.c_str(), &actions, nullptr, arguments, variables.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed) throw std::runtime_error("could not start " + program.path);
  const Output output = readOutput(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  endRemindersAgents(program.dataHome);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program.label + " failed");

  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  Launch result{millisecondsBetween(startNs, output.firstFrame),
                static_cast<double>(usage.ru_maxrss) / 1024.0,
                output.interactive ? millisecondsBetween(startNs, output.interactive) : 0.0,
                {}};
  // A step lasts from the mark before it; the first frame and what follows it are steps too.
  std::vector<std::pair<std::string, long long>> moments = output.marks;
  const auto beforeFrame = std::find_if(moments.begin(), moments.end(),
                                        [&](const auto& mark) { return mark.second > output.firstFrame; });
  moments.insert(beforeFrame, {"(layout, polish, first paint)", output.firstFrame});
  long long previous = startNs;
  for (const auto& [name, at] : moments) {
    result.steps.emplace_back(name, millisecondsBetween(previous, at));
    previous = at;
  }
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void report(const std::vector<Program>& programs) {
  const Program& floor = programs.front();
  std::printf("%-28s %12s %12s %10s %14s\n", "", "first frame", "peak RSS", "vs floor", "interactive");
  for (const Program& program : programs) {
    const double ms = median(program.milliseconds);
    std::printf("%-28s %9.1f ms %8.1f MiB %9.2fx", program.label.c_str(), ms, median(program.peakMebibytes),
                ms / median(floor.milliseconds));
    if (program.interactive.empty())
      std::printf("\n");
    else
      std::printf(" %11.1f ms\n", median(program.interactive));
  }
  std::printf(
      "Goal: the planner's first frame within 2x of the floor's with empty data, 2.5x with the large "
      "term; under 50 MiB.\n");
  for (const Program& program : programs) {
    if (program.steps.empty()) continue;
    std::printf("\nWhere the time of \"%s\" goes (median ms of each step, from process start):\n",
                program.label.c_str());
    for (const auto& [name, durations] : program.steps)
      std::printf("  %-32s %7.1f\n", name.c_str(), median(durations));
  }
}

void record(Program& program, const Launch& result) {
  program.milliseconds.push_back(result.milliseconds);
  program.peakMebibytes.push_back(result.peakMebibytes);
  if (result.interactive > 0) program.interactive.push_back(result.interactive);
  if (program.steps.empty())
    for (const auto& step : result.steps) program.steps.emplace_back(step.first, std::vector<double>{});
  for (std::size_t i = 0; i < result.steps.size() && i < program.steps.size(); ++i)
    program.steps[i].second.push_back(result.steps[i].second);
}

int run(int runs, const char* otherPlanner) {
  StoredTerm term;
  const std::filesystem::path empty = makeTemporaryDirectory();
  const std::filesystem::path large = makeTemporaryDirectory();
  std::filesystem::create_directory_symlink(term.directory(), large / "orvane-study");

  std::vector<Program> programs = {
      {"floor (one Qt window)", STARTUP_FLOOR_PROGRAM, empty.string(), {}, {}, {}, {}},
      {"planner, empty data", ORVANE_STUDY_PROGRAM, empty.string(), {}, {}, {}, {}},
      {"planner, 20,000 sessions", ORVANE_STUDY_PROGRAM, large.string(), {}, {}, {}, {}},
  };
  if (otherPlanner) {
    programs.push_back({"other, empty data", otherPlanner, empty.string(), {}, {}, {}, {}});
    programs.push_back({"other, 20,000 sessions", otherPlanner, large.string(), {}, {}, {}, {}});
  }
  for (int i = 0; i < runs; ++i) {
    for (Program& program : programs) {
      record(program, launch(program));
      // A planner makes a data directory of its own in the empty home; each start goes without one.
      std::filesystem::remove_all(empty / "orvane-study");
    }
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
    return orvane::bench::run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 10, argc > 2 ? argv[2] : nullptr);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
}
