/*
 * Starts a program as a child of the tests, feeds it its input and sends both its outputs to a
 * log. The constructor prepares the argument and environment lists before it forks, so the child
 * has only to rewire its descriptors and run the program. For a server, freePort gives a port
 * before the start and waitForPort tells when it can be reached.
 */
#include "sync/child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace orvane::testing {
namespace {

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
  std::map<std::string, std::string> entries;
  // Keyed by the name before '=', so a later entry replaces an earlier one: after TZ=CET, an added
  // TZ=UTC leaves only the latter.
  const auto add = [&](const std::string& entry) { entries[entry.substr(0, entry.find('='))] = entry; };
  for (char** entry = environ; *entry; ++entry) add(*entry);
  for (const std::string& entry : extra) add(entry);
  std::vector<std::string> merged;
  for (const auto& [name, entry] : entries) merged.push_back(entry);
  return merged;
}

// The pointers lead into `words`, which must outlive the list unchanged; the null at the end is
// where execvpe stops reading.
std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> list;
  for (std::string& word : words) list.push_back(word.data());
  list.push_back(nullptr);
  return list;
}

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

ChildProcess::ChildProcess(const ChildOptions& options) {
  std::vector<std::string> arguments = options.arguments;
  std::vector<std::string> environment = mergedEnvironment(options.environment);
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(environment);
  int input[2];
  if (pipe(input) != 0) throw std::runtime_error("no pipe");
  const int log = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  pid_ = fork();
  if (pid_ == 0) {
    // It ends with the test program, even when that one crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(input[0], 0);
    dup2(log, 1);
    dup2(log, 2);
    // Held open here, the write end would keep the child from ever seeing the end of its input.
    close(input[1]);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when the program could not be run. _exit skips the exit handlers and the
    // buffers copied from the test program.
    _exit(127);
  }
  close(input[0]);
  close(log);
  if (!options.input.empty() && write(input[1], options.input.data(), options.input.size()) < 0)
    throw std::runtime_error("could not write to " + arguments[0]);
  close(input[1]);
  if (pid_ < 0) throw std::runtime_error("could not start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
  stop();
}

void ChildProcess::stop() {
  // kill with -1 would signal every process the user may signal, so a child already stopped must
  // not get that far.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool waitForPort(int port) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool listening = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (listening) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int freePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  // Port 0 lets the system choose a free one, which getsockname then reads back.
  bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

}  // namespace orvane::testing
