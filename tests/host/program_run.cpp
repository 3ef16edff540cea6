/*
 * Starts a program as a child process with a controlled environment, sends its output to files
 * under the data directory, and follows it until it ends. Every wait goes through one polling loop
 * that keeps this process's Qt events moving, so a test can answer the child while waiting for it.
 * A run collects its child once, in waitForExit or else in the destructor, and `ended_` records
 * that this has happened. Programs that were not started by a run are found through /proc and
 * ended by endProgramsOn.
 */
#include "host/program_run.h"

#include "host/programs_on.h"
#include "support/file_content.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string_view>

// POSIX leaves this declaration to the program. It must stand outside the namespace to name the C
// library's variable.
extern char** environ;

namespace orvane::testing {

namespace {

// A hang guard only: the programs under test take well under a second.
constexpr auto kPatience = std::chrono::seconds(30);

// `done` is asked before the deadline is looked at, and never again once it has said true, so it
// may have side effects such as collecting a child.
template <typename Done>
bool waitWithEvents(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents returns at once when nothing is pending; without this pause the loop would
    // spin.
    QThread::msleep(10);
  }
  return true;
}

// Overrides replace the defaults, and both replace inherited variables, so that no name appears
// twice and leaves the choice of value to the program.
std::vector<std::string> environmentFor(const std::filesystem::path& dataHome,
                                        const std::vector<std::string>& overrides) {
  std::vector<std::string> wanted{"XDG_DATA_HOME=" + dataHome.string(), "QT_QPA_PLATFORM=offscreen",
                                  "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"};
  for (const std::string& entry : overrides) {
    // The '=' is part of the compared name, so "HOME=" does not match "HOME_DIR=". Each entry must
    // therefore contain one.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(wanted, [&](const std::string& w) { return w.starts_with(name); });
    wanted.push_back(entry);
  }
  std::vector<std::string> entries;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    const auto replaced = [&](const std::string& w) {
      return entry.starts_with(w.substr(0, w.find('=') + 1));
    };
    if (std::none_of(wanted.begin(), wanted.end(), replaced)) entries.emplace_back(entry);
  }
  entries.insert(entries.end(), wanted.begin(), wanted.end());
  return entries;
}

}  // namespace

ProgramRun::ProgramRun(const std::filesystem::path& dataHome, const std::vector<std::string>& arguments)
    : ProgramRun(ORVANE_STUDY_PATH, dataHome, arguments, {}) {}

ProgramRun::ProgramRun(const std::string& program, const std::filesystem::path& dataHome,
                       const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment) {
  std::filesystem::create_directories(dataHome);
  // Two runs alive at once have different addresses, so they can share a data directory without
  // sharing output files.
  const std::string tag = std::to_string(reinterpret_cast<std::uintptr_t>(this));
  outFile_ = dataHome / ("program-stdout-" + tag);
  errFile_ = dataHome / ("program-stderr-" + tag);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Input is at its end from the start, so a program that reads it does not hang.
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Holds pointers into `words`, which must not change or go away before the spawn. The same goes
  // for `envp` and `entries`.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> entries = environmentFor(dataHome, environment);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const int spawned = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns the error instead of setting errno. Throwing from the constructor means
  // the destructor does not run, so no signal goes to an unset process id.
  if (spawned != 0) throw std::runtime_error("could not start " + words[0]);
}

ProgramRun::~ProgramRun() {
  // Once a child is collected, its process id may belong to another process and must not be
  // signalled.
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  // Collects the killed child, which would otherwise stay a zombie.
  waitpid(pid_, nullptr, 0);
}

int ProgramRun::waitForExit() {
  waitWithEvents([this] {
    if (ended_) return true;
    int wait = 0;
    // WNOHANG returns 0 while the child runs, so the loop goes on handling events.
    if (waitpid(pid_, &wait, WNOHANG) != pid_) return false;
    // Later calls return the stored status, as a child can be collected just once.
    ended_ = true;
    status_ = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return true;
  });
  return ended_ ? status_ : -1;
}

void ProgramRun::kill(int signal) {
  ::kill(pid_, signal);
}

std::string ProgramRun::output() const {
  return contentOf(outFile_);
}

std::string ProgramRun::errorOutput() const {
  return contentOf(errFile_);
}

void endProgramsOn(const std::filesystem::path& dataHome, const std::string& program) {
  // The list is taken once, so a program started after this point is not ended.
  const std::vector<pid_t> running = programsOn(dataHome, program);
  for (const pid_t pid : running) ::kill(pid, SIGKILL);
  // A child of this program stays a zombie until its run collects it; the others' parents collect them.
  waitWithEvents([&] {
    return std::none_of(running.begin(), running.end(), [](pid_t pid) {
      // The state letter follows the name in brackets, as in "123 (name) Z". A zombie or an empty
      // read counts as gone.
      const std::string state = contentOf("/proc/" + std::to_string(pid) + "/stat");
      return !state.empty() && state.find(") Z") == std::string::npos;
    });
  });
}

bool waitForFile(const std::filesystem::path& file) {
  // Existence is all that is checked; the file may still be being written.
  return waitWithEvents([&file] { return std::filesystem::exists(file); });
}

}  // namespace orvane::testing
