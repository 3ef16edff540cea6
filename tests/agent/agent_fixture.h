#pragma once
// A data directory, a private session bus with a notification server of the test's own, and the built
// window and reminder agent started on them as a desktop session would start them.

#include <gtest/gtest.h>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>

#include "host/program_run.h"
#include "platform/fake_notification_server.h"
#include "platform/private_session_bus.h"
#include "reminders/agent_presence.h"
#include "state/clock.h"
#include "storage/app_database.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace orvane::testing {

constexpr int kArrivalTimeoutMs = 15'000;  // generous: the machine may be busy

class AgentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bus = new PrivateSessionBus; }
  static void TearDownTestSuite() { delete bus; }

  void TearDown() override {
    // An agent the window started is not this test's child: end it here.
    if (const auto pid = runningReminderAgent(dataDir())) ::kill(static_cast<pid_t>(*pid), SIGKILL);
  }

  std::filesystem::path dataHome() const { return home.path() / "data"; }
  std::filesystem::path dataDir() const { return dataHome() / "orvane-study"; }
  std::filesystem::path configHome() const { return home.path() / "config"; }

  std::unique_ptr<ProgramRun> start(const char* program) const {
    return std::make_unique<ProgramRun>(
        program, dataHome(), std::vector<std::string>{},
        std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + bus->address().toStdString(),
                                 "XDG_CONFIG_HOME=" + configHome().string()});
  }
  std::unique_ptr<ProgramRun> startAgent() const { return start(ORVANE_REMINDERS_PATH); }
  std::unique_ptr<ProgramRun> startWindow() const { return start(ORVANE_STUDY_PATH); }

  void startServer() { server = std::make_unique<FakeNotificationServer>(bus->address()); }

  // A task due `dueIn` from now, reminded at its due moment.
  void addTaskDueIn(const std::string& title, std::chrono::milliseconds dueIn) const {
    PlannerTask task = makeTask(title, systemNow() + dueIn);
    task.reminderMinutesBefore = 0;
    AppDatabase::open(dataDir())->insertTask(task);
  }

  std::vector<std::string> summaries() const {
    std::vector<std::string> result;
    for (const auto& n : server->notified()) result.push_back(n.summary.toStdString());
    return result;
  }
  long timesShown(const std::string& summary) const {
    const auto shown = summaries();
    return std::count(shown.begin(), shown.end(), summary);
  }
  bool waitForSummary(const std::string& summary) const {
    return QTest::qWaitFor(
        [&] {
          const auto shown = summaries();
          return std::find(shown.begin(), shown.end(), summary) != shown.end();
        },
        kArrivalTimeoutMs);
  }
  bool waitForAgent(bool running) const {
    return QTest::qWaitFor([&] { return runningReminderAgent(dataDir()).has_value() == running; },
                           kArrivalTimeoutMs);
  }

  static inline PrivateSessionBus* bus = nullptr;
  TempDir home;
  std::unique_ptr<FakeNotificationServer> server;
};

}  // namespace orvane::testing
