#pragma once
// Keeps the reminders of one data directory on time while the window may be closed: follows the data
// (every write of the window or of `orvane`) and the wall clock, tops the schedule up as reminders are
// shown, and finishes when reminders are switched off or the directory is gone. Between reminders it
// sleeps: nothing polls. Until it is on duty (another session's program may fire the reminders) it
// only watches for the reasons to finish.

#include <sys/types.h>

#include <QFileSystemWatcher>
#include <QObject>
#include <filesystem>

#include "platform/data_directory_watch.h"

namespace orvane {

class AppState;
class NotificationService;
namespace platform {
class DBusNotifications;
}

class ReminderAgent : public QObject {
  Q_OBJECT

 public:
  // `notifications` is the backend that `service` delivers through.
  ReminderAgent(AppState& state, NotificationService& service, platform::DBusNotifications& notifications,
                const std::filesystem::path& dataDir);

  // Follows the data, without firing yet.
  void watch();
  // Fires from now on: schedules what the data asks for now, read again if it changed since it was
  // loaded.
  void start();

 Q_SIGNALS:
  // Reminders were switched off, or the data directory removed or replaced: nothing more to do.
  void finished();

 private:
  // Reads the data again when it changed outside, then schedules; `always` schedules even when not.
  void followData(bool always);
  bool directoryStillThere() const;
  void finishUnlessDirectoryStillThere();
  // Replaces the whole schedule, or, with `keepShown`, adds what came into reach over what waits.
  void schedule(bool keepShown);

  AppState& state_;
  NotificationService& service_;
  std::filesystem::path dataDir_;
  // The directory as it was found: one put in its place is other data, perhaps another user's.
  dev_t device_ = 0;
  ino_t inode_ = 0;
  platform::DataDirectoryWatch watch_;
  // The directory's own watch does not tell when the directory is moved away: its parent's does.
  QFileSystemWatcher parentWatch_;
  bool onDuty_ = false;
  bool finishing_ = false;  // told once, though several watches see it go
};

}  // namespace orvane
