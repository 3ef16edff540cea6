#pragma once
// A home directory for `orvane` runs, with a data directory in it and a small term to import.

#include <fstream>

#include "backup/backup_codec.h"
#include "cli/cli_runner.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace orvane::testing {

// Friday 7 March 2025; the term's one course ends two weeks later.
inline const CalendarDay kTermDay = std::chrono::local_days{std::chrono::year{2025} / 3 / 7};

// One course (id 3) with a topic in box 2, an exam, a done session on Wednesday, a task that names a
// course the file does not hold, and study time on Fridays only.
inline BackupData smallTerm() {
  using std::chrono::days;
  BackupData data;
  Course course = makeCourse("Algebra", 3);
  course.endDate = kTermDay + days{14};
  data.courses = {course};
  data.topics = {makeTopic(3, "Matrices", 7).withBox(2)};
  data.exams = {makeExam(3, kTermDay + days{13}, 5)};
  data.sessions = {makeSession(3, kTermDay - days{2}, 600, SessionStatus::done, 11).withSelfAssessment(3)};
  data.tasks = {makeTask("Hand in sheet", kTermDay + days{3}, 2).withCourseId(99)};
  data.availability = Availability({{5, 100}});
  // Fixed, so that every data directory that imports the term exports the same text.
  data.dataSetId = "5a11te5a11te5a11te5a11te5a11te00";
  return data;
}

class CliTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir() const { return home.path() / "data"; }

  // `orvane --data-dir <data> [--now <now>] arguments…`
  CliRun run(std::vector<std::string> arguments, const std::string& now = "") const {
    std::vector<std::string> all{"--data-dir", dataDir().string()};
    if (!now.empty()) all.insert(all.end(), {"--now", now});
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runCli(all, home.path());
  }

  std::filesystem::path writeFile(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = home.path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // Imports the small term; the test fails at once when that does not work.
  void importSmallTerm() const {
    const auto file = writeFile("term.json", encodeBackup(smallTerm(), LocalDateTime{kTermDay}));
    const CliRun imported = run({"import", file.string(), "--yes"});
    ASSERT_EQ(imported.status, 0) << imported.err;
  }

  TempDir home;
};

}  // namespace orvane::testing
