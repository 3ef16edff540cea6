#pragma once
// A data directory, desktop sessions of the test's own (each a private session bus with a notification
// server), a clock that the test moves, and the built window and reminder agent started on them as a
// desktop session would start them.

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/program_run.h"
#include "platform/fake_notification_server.h"
#include "platform/private_session_bus.h"
#include "support/temp_dir.h"

namespace orvane::testing {

// One login: its bus, and the desktop's notification server on it.
struct Session {
  Session();
  ~Session();
  void startServer();
  // The summaries shown on this session's desktop, in order.
  std::vector<std::string> summaries() const;
  long timesShown(const std::string& summary) const;
  // Waits until `summary` is shown here; a guard against a hang, never a pause.
  bool waitForSummary(const std::string& summary) const;

  PrivateSessionBus bus;
  QDBusConnection connection;  // the test's own, for asking the programs
  std::unique_ptr<FakeNotificationServer> server;
};

// Public: the tests' tables of cases act on the fixture.
class AgentTest : public ::testing::Test {
 public:
  AgentTest();
  // Every program left on the test's data, the agents that the window started included.
  void TearDown() override;

  std::filesystem::path dataHome() const { return home.path() / "data"; }
  std::filesystem::path dataDir() const { return dataHome() / "orvane-study"; }
  std::filesystem::path configHome() const { return home.path() / "config"; }

  // A new login, with its notification server unless told otherwise.
  Session& logIn(bool withServer = true);
  // The session's bus ends, as at a log-out; its programs are left running.
  void logOut(std::size_t index);
  Session& session(std::size_t index = 0) { return *sessions_.at(index); }
  // Every login so far, those ended included (then empty).
  const std::vector<std::unique_ptr<Session>>& sessions() const { return sessions_; }

  std::unique_ptr<ProgramRun> start(const char* program, const Session& on) const;
  std::unique_ptr<ProgramRun> startAgent(const Session& on) const { return start(ORVANE_REMINDERS_PATH, on); }
  std::unique_ptr<ProgramRun> startWindow(const Session& on) const { return start(ORVANE_STUDY_PATH, on); }

  // The programs' clock now.
  std::chrono::local_time<std::chrono::microseconds> now() const { return now_; }
  // Moves the programs' clock on; what waits for a moment looks again.
  void advanceClock(std::chrono::milliseconds by);
  // A task due `dueIn` from the test's now, reminded at its due moment.
  void addTaskDueIn(const std::string& title, std::chrono::milliseconds dueIn) const;

  // Waits until a program of `on` has taken the reminders and scheduled them.
  bool waitUntilFiringIn(const Session& on) const;
  // Waits until the agent or the window of `on` is on its bus and has fired or stood by.
  bool waitUntilStartedIn(const Session& on) const;
  // Every program on every session's bus has handled what came before (a clock moved, a change).
  void settle() const;

  TempDir home;

 private:
  void writeClock() const;

  std::chrono::local_time<std::chrono::microseconds> now_;
  std::vector<std::unique_ptr<Session>> sessions_;
};

}  // namespace orvane::testing
