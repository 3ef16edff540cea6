#include "host/programs_on.h"

#include "support/file_content.h"

namespace orvane::testing {

std::vector<pid_t> programsOn(const std::filesystem::path& dataHome, const std::string& program) {
  const std::string wanted = "XDG_DATA_HOME=" + dataHome.string();
  std::vector<pid_t> found;
  std::error_code error;
  // Processes come and go while the list is read: an entry gone meanwhile only reads empty.
  for (std::filesystem::directory_iterator it("/proc", error), last; !error && it != last;
       it.increment(error)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string comm = contentOf(entry.path() / "comm");
    if (!comm.empty()) comm.pop_back();  // the line's end
    // The kernel keeps the first 15 characters of a program's name.
    if (comm.empty() || comm != program.substr(0, 15)) continue;
    const std::string environment = contentOf(entry.path() / "environ");
    std::size_t at = 0;
    for (std::size_t end; (end = environment.find('\0', at)) != std::string::npos; at = end + 1)
      if (environment.compare(at, end - at, wanted) == 0)
        found.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return found;
}

}  // namespace orvane::testing
