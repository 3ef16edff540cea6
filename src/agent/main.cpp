// The reminder agent: a headless program, started with the desktop session and by the window, that
// shows the reminders of the data directory while the window is closed. It only reads the data.

#include <QCoreApplication>
#include <QLockFile>
#include <iostream>
#include <string_view>

#include "agent/reminder_agent.h"
#include "platform/companion_programs.h"
#include "platform/dbus_notifications.h"
#include "platform/reminder_hand_over.h"
#include "project_version.h"
#include "reminders/agent_presence.h"
#include "reminders/notif_log.h"
#include "reminders/notification_service.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "storage/data_directory.h"

namespace {

int fail(const std::string& why) {
  std::cerr << "orvane-reminders: " << why << '\n';
  return 1;
}

QString pathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "orvane-reminders " << orvane::kProjectVersion << '\n';
    return 0;
  }
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("orvane-reminders"));

  std::filesystem::path dataDir;
  try {
    dataDir = orvane::defaultDataDirectory();
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  if (!std::filesystem::is_directory(dataDir)) return fail("no data directory at " + dataDir.string());
  // One agent per data directory. A lock whose agent is gone (killed) is taken over.
  QLockFile lock(pathText(dataDir / orvane::kReminderAgentLockFileName));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
    orvane::logNotif("A reminder agent already runs for " + dataDir.string());
    return 0;
  }

  std::unique_ptr<orvane::AppDatabase> database;
  try {
    database = orvane::AppDatabase::openToRead(dataDir);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  orvane::JsonFilePreferenceStore preferences(dataDir / orvane::JsonFilePreferenceStore::kFileName);
  orvane::AppState state(*database, preferences, nullptr);
  try {
    state.load();
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  if (!state.notificationsEnabled()) {
    orvane::logNotif("Reminders are switched off; the reminder agent stops.");
    return 0;
  }

  auto backend = std::make_unique<orvane::platform::DBusNotifications>();
  orvane::platform::DBusNotifications& notifications = *backend;
  // Absent, after a "[notif]" line, when the desktop has no notification server.
  const auto service = orvane::NotificationService::init(std::move(backend), nullptr);
  if (!service) return 0;
  orvane::platform::AgentReminderDuty duty;
  if (!duty.take(dataDir)) {
    orvane::logNotif("Another reminder agent has the data directory " + dataDir.string());
    return 0;
  }

  orvane::ReminderAgent agent(state, *service, notifications, dataDir);
  // Queued: the agent may finish as it starts, before the loop runs.
  QObject::connect(&agent, &orvane::ReminderAgent::finished, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  QObject::connect(&duty, &orvane::platform::AgentReminderDuty::stopRequested, &app, &QCoreApplication::quit);
  QObject::connect(&notifications, &orvane::platform::DBusNotifications::activated, &app,
                   [] { orvane::platform::startWindowProgram(); });
  agent.start();
  // For the benchmark: the time to a set schedule, without the wait for reminders.
  if (QCoreApplication::arguments().contains(QStringLiteral("--exit-when-scheduled"))) return 0;
  return QCoreApplication::exec();
}
