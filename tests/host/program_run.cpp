#include "host/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace orvane::testing {
namespace {

// A hang guard only: the programs under test take well under a second.
constexpr auto kPatience = std::chrono::seconds(30);

template <typename Done>
bool waitWithEvents(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

std::vector<std::string> environmentFor(const std::filesystem::path& dataHome) {
  std::vector<std::string> entries;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    if (entry.starts_with("XDG_DATA_HOME=") || entry.starts_with("QT_QPA_PLATFORM=") ||
        entry.starts_with("DBUS_SESSION_BUS_ADDRESS="))
      continue;
    entries.emplace_back(entry);
  }
  entries.push_back("XDG_DATA_HOME=" + dataHome.string());
  entries.emplace_back("QT_QPA_PLATFORM=offscreen");
  entries.emplace_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent");
  return entries;
}

}  // namespace

ProgramRun::ProgramRun(const std::filesystem::path& dataHome, const std::vector<std::string>& arguments) {
  std::filesystem::create_directories(dataHome);
  outFile_ = dataHome / ("program-stdout-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> words{ORVANE_STUDY_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = environmentFor(dataHome);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const int spawned = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) throw std::runtime_error("could not start " + words[0]);
}

ProgramRun::~ProgramRun() {
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int ProgramRun::waitForExit() {
  waitWithEvents([this] {
    if (ended_) return true;
    int wait = 0;
    if (waitpid(pid_, &wait, WNOHANG) != pid_) return false;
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
  std::ifstream in(outFile_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool waitForFile(const std::filesystem::path& file) {
  return waitWithEvents([&file] { return std::filesystem::exists(file); });
}

}  // namespace orvane::testing
