/*
 * Turns changes of the data, deliveries and clock jumps into a reminder schedule, and signals when
 * there is nothing left to serve. Changed data is read again and replaces the schedule; a delivery
 * or a clock jump only extends it. Nothing is scheduled before start(), but watch() already
 * reloads data and checks the directory. The directory is known by its device and inode, not by
 * its path alone.
 */
#include "agent/reminder_agent.h"

#include <sys/stat.h>

#include "platform/dbus_notifications.h"
#include "platform/wall_clock_watch.h"
#include "reminders/notif_log.h"
#include "reminders/notification_service.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {

ReminderAgent::ReminderAgent(AppState& state, NotificationService& service,
                             platform::DBusNotifications& notifications, const std::filesystem::path& dataDir)
    : state_(state), service_(service), dataDir_(dataDir), watch_(dataDir, AppDatabase::kFileName) {
  struct stat found {};
  if (::stat(dataDir_.c_str(), &found) == 0) {
    device_ = found.st_dev;
    inode_ = found.st_ino;
  }
  // Only time moved on: a reminder just shown stays on screen while the next ones come into reach.
  connect(&notifications, &platform::DBusNotifications::delivered, this, [this] { schedule(true); });
  connect(&platform::WallClockWatch::instance(), &platform::WallClockWatch::jumped, this,
          [this] { schedule(true); });
}

void ReminderAgent::watch() {
  connect(&watch_, &platform::DataDirectoryWatch::changed, this, [this] { followData(false); });
  // The parent reports changes to its other entries too, so the slot checks whether this directory
  // is affected.
  parentWatch_.addPath(QString::fromStdString(dataDir_.parent_path().string()));
  connect(&parentWatch_, &QFileSystemWatcher::directoryChanged, this,
          &ReminderAgent::finishUnlessDirectoryStillThere);
  // The watch began after the data was loaded: a write in between would otherwise wait for the next.
  followData(false);
}

void ReminderAgent::start() {
  // Set first, since schedule() does nothing while off duty.
  onDuty_ = true;
  // Data that watch() has already read counts as unchanged, and without true it would never be
  // scheduled.
  followData(true);
}

bool ReminderAgent::directoryStillThere() const {
  struct stat now {};
  return ::stat(dataDir_.c_str(), &now) == 0 && S_ISDIR(now.st_mode) && now.st_dev == device_ &&
         now.st_ino == inode_;
}

void ReminderAgent::finishUnlessDirectoryStillThere() {
  if (directoryStillThere() || finishing_) return;
  finishing_ = true;
  logNotif("The data directory " + dataDir_.string() + " is gone or was replaced; the reminder agent stops.");
  Q_EMIT finished();
}

void ReminderAgent::followData(bool always) {
  finishUnlessDirectoryStillThere();
  if (finishing_) return;
  try {
    // The reload stands first in the condition, so that it is tried even when always is set.
    if (!state_.reloadIfChangedOutside() && !always) return;
  } catch (const std::exception& error) {
    // Busy or mid-replacement: the next change of the directory tries again; what waits stays.
    logNotif(std::string("Could not read the changed data: ") + error.what());
    // When starting, the agent goes on with the data it read last instead of showing no reminders.
    if (!always) return;
  }
  if (!state_.notificationsEnabled()) {
    logNotif("Reminders were switched off; the reminder agent stops.");
    Q_EMIT finished();
    return;
  }
  schedule(false);
}

void ReminderAgent::schedule(bool keepShown) {
  if (!onDuty_) return;
  try {
    // Set each time, because a reload may have changed the language.
    service_.setLanguage(state_.languageCode());
    if (keepShown)
      service_.extendSchedule(state_.upcomingPlanned(), *state_.courses(), state_.settings(),
                              state_.upcomingTaskReminders());
    else
      service_.syncSchedule(state_.upcomingPlanned(), *state_.courses(), state_.settings(),
                            state_.upcomingTaskReminders());
  } catch (const std::exception& error) {
    // Caught here because this runs from Qt slots, which exceptions must not leave; the next
    // change, delivery or clock jump schedules again.
    logNotif(std::string("Could not schedule the reminders: ") + error.what());
  }
}

}  // namespace orvane
