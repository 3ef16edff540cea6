#include "reminders/agent_presence.h"

#include <fstream>
#include <string>

namespace orvane {

std::optional<std::int64_t> runningReminderAgent(const std::filesystem::path& dataDir) {
  std::ifstream lock(dataDir / kReminderAgentLockFileName);
  std::int64_t pid = 0;
  if (!(lock >> pid) || pid <= 0) return std::nullopt;
  // The process of that id must still be the agent: ids are used again once a process is gone. The
  // kernel keeps the first 15 characters of a program's name.
  std::ifstream name("/proc/" + std::to_string(pid) + "/comm");
  std::string program;
  if (!std::getline(name, program) || std::string_view("orvane-reminders").substr(0, 15) != program)
    return std::nullopt;
  return pid;
}

}  // namespace orvane
