// The calendar's libraries (libcurl, libsecret and the dozens they bring) are opened by the first sync
// or password look-up, never by a start: the dynamic loader lists every library a program opens,
// needed or opened later, as "file=NAME" lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "host/program_run.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

std::set<std::string> librariesOpened(const std::string& loaderLog) {
  static const std::regex opened(R"(file=(\S+))");
  std::set<std::string> names;
  for (auto match = std::sregex_iterator(loaderLog.begin(), loaderLog.end(), opened);
       match != std::sregex_iterator(); ++match)
    names.insert(std::filesystem::path((*match)[1].str()).filename().string());
  return names;
}

TEST(LoadedLibrariesTest, NoProgramOpensTheCalendarLibrariesToStart) {
  const testing::TempDir home;
  const std::filesystem::path runtime = home.path() / "run";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* surelyOpened;  // shows that the loader's log was read
  } starts[] = {
      {ORVANE_STUDY_PATH, {"--quit-after-first-frame"}, "libqoffscreen.so"},
      {ORVANE_CLI_PATH, {"stats"}, "libsqlite3.so.0"},
      {ORVANE_REMINDERS_PATH, {"--version"}, "libQt6DBus.so.6"},
  };
  for (const auto& [program, arguments, surelyOpened] : starts) {
    testing::ProgramRun run(program, home.path() / "share", arguments,
                            {"LD_DEBUG=files", "XDG_RUNTIME_DIR=" + runtime.string(),
                             "XDG_CONFIG_HOME=" + (home.path() / "config").string()});
    ASSERT_EQ(run.waitForExit(), 0) << program << ": " << run.errorOutput();
    const std::set<std::string> opened = librariesOpened(run.errorOutput());
    EXPECT_THAT(opened, Contains(surelyOpened)) << program;
    EXPECT_THAT(opened, Not(Contains(StartsWith("libcurl")))) << program;
    EXPECT_THAT(opened, Not(Contains(StartsWith("libsecret")))) << program;
  }
}

}  // namespace
}  // namespace orvane
