// The reminder agent over the large stored term (20,000 sessions) with 32 coming sessions and 16 task
// reminders: the time from its start to a set schedule and its peak memory, `runs` times, and its
// wake-ups over an idle spell (every thread's context switches, while no reminder is due). A private
// session bus and a notification server of the benchmark's own stand in for the desktop. Figures are
// reported, not judged; the floor is the same agent on an empty data directory.
//
// agent_bench [runs=5] [idleSeconds=60]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fake_notification_server.h"
#include "platform/private_session_bus.h"
#include "state/clock.h"
#include "stored_term.h"

extern char** environ;

namespace orvane::bench {
namespace {

struct Launch {
  double milliseconds = 0;
  double peakMebibytes = 0;
};

// Copies this process's environment with two variables replaced. The inherited entries are
// dropped, not just followed by new ones: with a name listed twice a lookup may find the old
// value, and the agent would then use the desktop's own data or bus.
std::vector<std::string> environmentFor(const std::filesystem::path& dataHome, const QString& bus) {
  std::vector<std::string> entries;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("DBUS_SESSION_BUS_ADDRESS="))
      entries.emplace_back(entry);
  }
  entries.push_back("XDG_DATA_HOME=" + dataHome.string());
  entries.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.toStdString());
  return entries;
}

pid_t spawn(const std::filesystem::path& dataHome, const QString& bus, bool exitWhenScheduled) {
  std::vector<std::string> words{ORVANE_REMINDERS_PROGRAM};
  if (exitWhenScheduled) words.emplace_back("--exit-when-scheduled");
  // Pointers are taken only once the list is complete: a later push_back could move the strings
  // and leave argv pointing at freed memory. The same holds for envp below.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = environmentFor(dataHome, bus);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // No PATH search happens here, so the program must be given as a path.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
    throw std::runtime_error("spawn");
  return pid;
}

// The server answers on a thread of its own; this thread only waits.
Launch launchOnce(const std::filesystem::path& dataHome, const QString& bus) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = spawn(dataHome, bus, true);
  int status = 0;
  rusage usage{};
  // wait4 reaps the child and gives the usage of this one process; getrusage for children would
  // give the largest peak of all runs so far.
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  // A run that crashed or gave up early would otherwise count as a fast one.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the agent failed");
  return {took.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Sums both kinds of switches over the threads alive at this moment. The counters run from each
// thread's start, so a caller needs the difference of two readings.
long long contextSwitches(pid_t pid) {
  long long total = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
        total += std::stoll(line.substr(line.find(':') + 1));
  }
  return total;
}

// Takes its own copy to sort. Needs at least one value; with an even count it gives the upper of
// the middle two, so 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// 32 sessions and 16 tasks from tomorrow on, beside the stored term's past.
void addComingReminders(AppDatabase& database, std::int64_t courseId) {
  const LocalDateTime now = systemNow();
  const CalendarDay tomorrow = dateOnly(now) + std::chrono::days{1};
  std::vector<StudySession> sessions;
  for (int i = 0; i < 40; ++i) {
    StudySession session;
    session.courseId = courseId;
    // Four sessions a day, two hours apart from 8:00: i = 5 falls on the second day (5 / 4 = 1) at
    // 480 + 1 * 120 = 600, which is 10:00.
    session.date = tomorrow + std::chrono::days{i / 4};
    session.startMinute = 8 * 60 + (i % 4) * 120;
    session.durationMinutes = 50;
    sessions.push_back(session);
  }
  database.insertSessions(sessions);
  for (int i = 0; i < 20; ++i) {
    PlannerTask task;
    task.title = "Task " + std::to_string(i);
    // The first task is due in 24 hours and reminds 30 minutes before, so no task reminder comes
    // due in an idle spell shorter than 23.5 hours.
    task.dueAt = now + std::chrono::hours{24 * (i + 1)};
    task.reminderMinutesBefore = 30;
    database.insertTask(task);
  }
}

void report(const char* label, const std::vector<Launch>& launches) {
  std::vector<double> ms;
  std::vector<double> mib;
  for (const Launch& l : launches) {
    ms.push_back(l.milliseconds);
    mib.push_back(l.peakMebibytes);
  }
  std::printf("%-28s start to schedule set %7.1f ms (median of %zu)   peak RSS %6.1f MiB\n", label,
              median(ms), launches.size(), median(mib));
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char* argv[]) {
  using namespace orvane;
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 60;

  orvane::testing::PrivateSessionBus bus;
  orvane::testing::FakeNotificationServer server(bus.address());
  bench::StoredTerm& term = bench::storedTerm();
  bench::addComingReminders(term.database(), term.term().courses.front().id);
  const std::filesystem::path largeHome = bench::makeTemporaryDirectory();
  std::filesystem::create_directories(largeHome / "orvane-study");
  // Copied after the coming reminders were added, so that they are in the agent's database too.
  term.database().copyTo(largeHome / "orvane-study" / AppDatabase::kFileName);
  const std::filesystem::path emptyHome = bench::makeTemporaryDirectory();
  AppDatabase::open(emptyHome / "orvane-study");

  std::vector<bench::Launch> empty;
  std::vector<bench::Launch> large;
  // The two homes take turns, so a slow stretch of the machine tends to fall on both, and the runs
  // of one index form a pair for the ratio below.
  for (int run = 0; run < runs; ++run) {
    empty.push_back(bench::launchOnce(emptyHome, bus.address()));
    large.push_back(bench::launchOnce(largeHome, bus.address()));
  }
  bench::report("empty data directory (floor)", empty);
  bench::report("large term", large);
  // The median of the paired ratios, not the ratio of the medians: with floors 10, 20, 30 and
  // large runs 30, 20, 60 the ratios are 3, 1, 2 and the result is 2, not 30 / 20 = 1.5.
  std::printf("ratio large / floor: %.2f\n", bench::median([&] {
                std::vector<double> r;
                for (std::size_t i = 0; i < large.size(); ++i)
                  r.push_back(large[i].milliseconds / empty[i].milliseconds);
                return r;
              }()));

  const pid_t agent = bench::spawn(largeHome, bus.address(), false);
  QThread::sleep(2);  // past its start
  const long long before = bench::contextSwitches(agent);
  QThread::sleep(static_cast<unsigned long>(idleSeconds));
  const long long after = bench::contextSwitches(agent);
  ::kill(agent, SIGTERM);
  // Reaped before the directories are removed, so the agent is no longer using them.
  waitpid(agent, nullptr, 0);
  std::printf("idle for %d s: %lld wake-ups (context switches of all its threads)\n", idleSeconds,
              after - before);
  std::filesystem::remove_all(largeHome);
  std::filesystem::remove_all(emptyHome);
  return 0;
}
