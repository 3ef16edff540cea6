#include "agent/agent_fixture.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "platform/reminder_hand_over.h"
#include "reminders/agent_presence.h"
#include "storage/app_database.h"
#include "support/records.h"

namespace orvane::testing {
namespace {

using namespace std::chrono;

constexpr int kArrivalTimeoutMs = 15'000;  // a hang guard: the machine may be busy

// An ordinary Monday morning, whatever the day the tests run on.
const LocalDateTime kStart = local_days{2026y / 3 / 2} + 9h;

std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Running, not killed and waiting to be collected.
bool alive(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string stat;
  std::getline(in, stat);
  return !stat.empty() && stat.find(") Z") == std::string::npos;
}

}  // namespace

Session::Session()
    : connection(QDBusConnection::connectToBus(bus.address(), QStringLiteral("test-") + bus.address())) {}

Session::~Session() {
  server.reset();
  QDBusConnection::disconnectFromBus(connection.name());
}

void Session::startServer() {
  server = std::make_unique<FakeNotificationServer>(bus.address());
}

std::vector<std::string> Session::summaries() const {
  std::vector<std::string> result;
  for (const auto& n : server->notified()) result.push_back(n.summary.toStdString());
  return result;
}

long Session::timesShown(const std::string& summary) const {
  const auto shown = summaries();
  return std::count(shown.begin(), shown.end(), summary);
}

bool Session::waitForSummary(const std::string& summary) const {
  return QTest::qWaitFor([&] { return timesShown(summary) > 0; }, kArrivalTimeoutMs);
}

AgentTest::AgentTest() : now_(kStart) {
  std::filesystem::create_directories(home.path());
  writeClock();
}

void AgentTest::TearDown() {
  endProgramsOn(dataHome(), "orvane-reminders");
  endProgramsOn(dataHome(), "Orvane_Study");
}

Session& AgentTest::logIn(bool withServer) {
  sessions_.push_back(std::make_unique<Session>());
  if (withServer) sessions_.back()->startServer();
  return *sessions_.back();
}

void AgentTest::logOut(std::size_t index) {
  sessions_.at(index).reset();
}

std::unique_ptr<ProgramRun> AgentTest::start(const char* program, const Session& on) const {
  return std::make_unique<ProgramRun>(
      program, dataHome(), std::vector<std::string>{},
      std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + on.bus.address().toStdString(),
                               "XDG_CONFIG_HOME=" + configHome().string(),
                               "ORVANE_CLOCK_FILE=" + (home.path() / "clock").string()});
}

void AgentTest::writeClock() const {
  // In place: the programs watch the file itself.
  std::ofstream(home.path() / "clock") << toDateText(now_) << '\n';
}

void AgentTest::advanceClock(milliseconds by) {
  now_ += by;
  writeClock();
}

void AgentTest::addTaskDueIn(const std::string& title, milliseconds dueIn) const {
  PlannerTask task = makeTask(title, now_ + dueIn);
  task.reminderMinutesBefore = 0;
  AppDatabase::open(dataDir())->insertTask(task);
}

bool AgentTest::waitUntilFiringIn(const Session& on) const {
  // The record names the holder and its bus; the holder writes it just before it schedules. One that
  // was killed stays named until the next holder writes itself in.
  const std::string bus = on.bus.address().toStdString();
  const bool named = QTest::qWaitFor(
      [&] {
        const auto record = linesOf(dataDir() / kReminderAgentLockFileName);
        return record.size() > 2 && record[2] == bus && alive(record[0]);
      },
      kArrivalTimeoutMs);
  settle();
  return named;
}

bool AgentTest::waitUntilStartedIn(const Session& on) const {
  const bool started = QTest::qWaitFor(
      [&] {
        return on.connection.interface()->isServiceRegistered(platform::agentNameFor(dataDir())).value() ||
               on.connection.interface()->isServiceRegistered(platform::windowNameFor(dataDir())).value();
      },
      kArrivalTimeoutMs);
  settle();
  return started;
}

void AgentTest::settle() const {
  // A program answers a call to its objects from its event loop, once done with what it was doing.
  // Two rounds: events that arrived together with the first call may be handled just after it.
  for (int round = 0; round < 2; ++round)
    for (const auto& session : sessions_) {
      if (!session) continue;
      for (const auto& [name, path] :
           {std::pair{platform::agentNameFor(dataDir()), platform::kAgentReminderPath},
            std::pair{platform::windowNameFor(dataDir()), platform::kWindowReminderPath}}) {
        if (!session->connection.interface()->isServiceRegistered(name).value()) continue;
        session->connection.call(
            QDBusMessage::createMethodCall(name, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                           QStringLiteral("Introspect")),
            QDBus::Block, kArrivalTimeoutMs);
      }
    }
}

}  // namespace orvane::testing
