/*
 * Starts the program as a child process with its three standard streams tied to files in the given
 * home, waits for it to end and then reads the files back. Because files are used instead of
 * pipes, the child cannot block on a full pipe while the parent waits. The file names are fixed,
 * so two runs that share a home must not overlap.
 */
#include "cli/cli_runner.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/file_content.h"

namespace orvane::testing {

CliRun runCli(const std::vector<std::string>& arguments, const std::filesystem::path& home,
              const std::filesystem::path& stdoutFile, const CliSetting& setting) {
  const std::filesystem::path out = stdoutFile.empty() ? home / "cli-stdout" : stdoutFile;
  const std::filesystem::path err = home / "cli-stderr";
  const std::filesystem::path in = home / "cli-stdin";
  std::ofstream(in, std::ios::binary) << setting.input;

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> words{ORVANE_CLI_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The pointers lead into the strings of `words`, so that vector must be complete before this and
  // stay unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const char* zone = std::getenv("TZ");
  // The child gets only these entries and the setting's own; other variables of the test process
  // do not reach it.
  std::vector<std::string> environment{"HOME=" + home.string(), "TZ=" + std::string(zone ? zone : "")};
  environment.insert(environment.end(), setting.environment.begin(), setting.environment.end());
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns its error number directly, and the file actions are already released when
  // this throws.
  if (spawned != 0) throw std::runtime_error("could not start " + words[0]);
  int wait = 0;
  waitpid(pid, &wait, 0);
  std::filesystem::remove(in);

  CliRun run;
  // A child ended by a signal has no exit status and is reported as -1, which no normal exit can
  // give.
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  if (stdoutFile.empty()) run.out = contentOf(out);
  run.err = contentOf(err);
  return run;
}

}  // namespace orvane::testing
