#pragma once
// A data directory with a small term, the calendar servers (started once per test program), and
// `orvane` runs against them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "backup/backup_codec.h"
#include "cli/cli_runner.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "sync/test_servers.h"

namespace orvane::testing {

// Monday 3 March 2025, eight in the morning; the course runs from a week before to two weeks after.
inline const CalendarDay kSyncDay = std::chrono::local_days{std::chrono::year{2025} / 3 / 3};
inline const std::string kSyncNow = "2025-03-03T08:00";

// Sessions 1–6: one too old to publish, one done last week, one skipped, three planned from today;
// a weekly class, an exam, an open task and a done one.
inline BackupData syncTerm(const std::string& dataSetId) {
  using std::chrono::days;
  BackupData data;
  Course course = makeCourse("Algebra", 3);
  course.startDate = kSyncDay - days{7};
  course.endDate = kSyncDay + days{14};
  data.courses = {course};
  data.sessions = {makeSession(3, kSyncDay - days{40}, 600, SessionStatus::done, 1),
                   makeSession(3, kSyncDay - days{5}, 600, SessionStatus::done, 2),
                   makeSession(3, kSyncDay - days{1}, 600, SessionStatus::skipped, 3),
                   makeSession(3, kSyncDay, 600, SessionStatus::planned, 4),
                   makeSession(3, kSyncDay + days{1}, 660, SessionStatus::planned, 5),
                   makeSession(3, kSyncDay + days{8}, 720, SessionStatus::planned, 6)};
  data.classMeetings = {makeMeeting(3, 2, 540, 7)};
  data.exams = {makeExam(3, kSyncDay + days{13}, 8)};
  PlannerTask done =
      makeTask("Read chapter 2", LocalDateTime{kSyncDay - days{2}} + std::chrono::hours{9}, 10);
  done.completedAt = LocalDateTime{kSyncDay - days{3}} + std::chrono::hours{20};
  data.tasks = {makeTask("Hand in sheet", LocalDateTime{kSyncDay + days{3}} + std::chrono::hours{12}, 9),
                done};
  data.dataSetId = dataSetId;
  return data;
}

inline std::string uidOf(const std::string& kind, int id, const std::string& dataSetId) {
  return kind + "-" + std::to_string(id) + "-" + dataSetId + "@orvane-study";
}

// The UID of every resource; the data of the one whose UID is given.
inline std::set<std::string> uidsOf(const std::vector<ServerResource>& resources) {
  std::set<std::string> uids;
  for (const ServerResource& resource : resources) {
    const auto at = resource.data.find("\nUID:");
    if (at != std::string::npos)
      uids.insert(resource.data.substr(at + 5, resource.data.find_first_of("\r\n", at + 5) - at - 5));
  }
  return uids;
}

inline const ServerResource* resourceOf(const std::vector<ServerResource>& resources,
                                        const std::string& uid) {
  const auto found = std::find_if(resources.begin(), resources.end(), [&](const ServerResource& resource) {
    return resource.data.find("UID:" + uid + "\r\n") != std::string::npos;
  });
  return found == resources.end() ? nullptr : &*found;
}

// One server of each kind for the whole program.
inline CalendarServer& sharedServer(ServerKind kind) {
  static std::map<ServerKind, std::unique_ptr<CalendarServer>> servers;
  auto& server = servers[kind];
  if (!server) server = std::make_unique<CalendarServer>(kind);
  return *server;
}

// Where the server keeps the user's calendars.
inline std::string homeOf(const CalendarServer& server) {
  return server.url() + (server.kind() == ServerKind::radicale ? server.user() + "/" : "user/calendars/");
}

class SyncTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir() const { return home.path() / "data"; }

  // `orvane --data-dir <data> --now <the term's Monday> arguments…`, the password on its input.
  CliRun run(std::vector<std::string> arguments, const std::string& input = "",
             std::vector<std::string> environment = {}) const {
    std::vector<std::string> all{"--data-dir", dataDir().string(), "--now", kSyncNow};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Without a keyring of the test's own, none: the machine's must never be reached.
    if (environment.empty())
      environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home.path() / "no-bus").string());
    return runCli(all, home.path(), {}, CliSetting{input, environment});
  }

  void importTerm(const std::string& dataSetId) const {
    const std::filesystem::path file = home.path() / "term.json";
    std::ofstream(file) << encodeBackup(syncTerm(dataSetId), LocalDateTime{kSyncDay});
    const CliRun imported = run({"import", file.string(), "--yes"});
    ASSERT_EQ(imported.status, 0) << imported.err;
  }

  // A calendar of its own for the test, made by the independent client; its address.
  std::string newCalendar(CalendarServer& server) const {
    const std::string name = "Term " + home.path().filename().string();
    const std::string url = homeOf(server) + home.path().filename().string() + "/";
    EXPECT_EQ(changeOnServer(server, {"mkcalendar", url, name}), 201);
    return url;
  }

  TempDir home;
};

}  // namespace orvane::testing
