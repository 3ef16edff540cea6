// The reminder agent: a headless program, started with the desktop session and by the window, that
// shows the reminders of the data directory while the window is closed. It reads the data and writes
// only what the calendar sync brings (agent_sync.h), and lives no longer than its session: it ends with
// the session's bus.

#include <sys/stat.h>
#include <QCoreApplication>
#include <iostream>
#include <string_view>

#include "agent/agent_sync.h"
#include "agent/reminder_agent.h"
#include "i18n/localized_error.h"
#include "platform/bus_end_watch.h"
#include "platform/companion_programs.h"
#include "platform/dbus_notifications.h"
#include "platform/desktop_clock.h"
#include "platform/program_clock.h"
#include "platform/reminder_duty_lock.h"
#include "platform/reminder_hand_over.h"
#include "project_version.h"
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

// Ends the agent, after a "[notif]" line saying why.
void stopBecause(const std::string& why) {
  orvane::logNotif(why + "; the reminder agent stops.");
  QCoreApplication::quit();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "orvane-reminders " << orvane::kProjectVersion << '\n';
    return 0;
  }
  ::umask(077);  // its lock and artwork, like all of the data directory, are the student's own
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("orvane-reminders"));

  std::filesystem::path dataDir;
  try {
    dataDir = orvane::defaultDataDirectory();
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  if (!std::filesystem::is_directory(dataDir)) return fail("no data directory at " + dataDir.string());

  std::unique_ptr<orvane::AppDatabase> database;
  orvane::JsonFilePreferenceStore preferences(dataDir / orvane::JsonFilePreferenceStore::kFileName);
  try {
    database = orvane::AppDatabase::openToRead(dataDir);
  } catch (const std::exception& error) {
    return fail(
        orvane::localizedErrorOrOwnText(error, orvane::Catalogue(orvane::storedLanguageCode(preferences))));
  }
  orvane::AppState state(*database, preferences, nullptr, orvane::platform::programClock());
  try {
    state.load();
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  if (!state.notificationsEnabled()) {
    orvane::logNotif("Reminders are switched off; the reminder agent stops.");
    return 0;
  }

  auto backend = std::make_unique<orvane::platform::DBusNotifications>(QDBusConnection::sessionBus(),
                                                                       orvane::platform::programMsecs());
  orvane::platform::DBusNotifications& notifications = *backend;
  // Absent, after a "[notif]" line, when the desktop has no notification server.
  const auto service =
      orvane::NotificationService::init(std::move(backend), nullptr, orvane::platform::programClock());
  if (!service) return 0;
  service->setDesktopUses24Hour(orvane::platform::desktopUses24HourClock());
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
  // A session logged out leaves its programs running on many desktops: this one must not go on
  // holding the reminders that the next session's agent is to show.
  orvane::platform::BusEndWatch sessionEnd(QDBusConnection::sessionBus());
  QObject::connect(&sessionEnd, &orvane::platform::BusEndWatch::ended, &app,
                   [] { stopBecause("The session bus has closed"); });
  QObject::connect(&notifications, &orvane::platform::DBusNotifications::unreachable, &app,
                   [](const QString& why) {
                     stopBecause("No notification service can be reached (" + why.toStdString() + ")");
                   });
  agent.watch();
  // Another session's program may have the reminders: this agent then takes over when that one ends.
  orvane::platform::ReminderDutyLock reminderDuty(dataDir, orvane::platform::ReminderDutyLock::Role::agent);
  // The calendar sync goes with the reminders: while the window has them, the window syncs.
  orvane::AgentSync sync(dataDir, orvane::platform::programClock());
  QObject::connect(&reminderDuty, &orvane::platform::ReminderDutyLock::tookOver, &agent,
                   &orvane::ReminderAgent::start);
  QObject::connect(&reminderDuty, &orvane::platform::ReminderDutyLock::tookOver, &sync,
                   &orvane::AgentSync::start);
  if (reminderDuty.claim()) {
    agent.start();
    sync.start();
  } else
    orvane::logNotif("Another session shows the reminders of " + dataDir.string() +
                     "; this agent takes over when it ends.");
  // For the benchmark: the time to a set schedule, without the wait for reminders.
  if (QCoreApplication::arguments().contains(QStringLiteral("--exit-when-scheduled"))) return 0;
  return QCoreApplication::exec();
}
