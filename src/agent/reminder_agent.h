#pragma once
// Keeps the reminders of one data directory on time while the window may be closed: follows the data
// (every write of the window or of `orvane`) and the wall clock, tops the schedule up as reminders are
// shown, and finishes when reminders are switched off. Between reminders it sleeps: nothing polls.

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

  // Schedules what the data asks for now, read again if it changed since it was loaded.
  void start();

 Q_SIGNALS:
  // Reminders were switched off, or the data directory removed: there is nothing more to do.
  void finished();

 private:
  // Reads the data again when it changed outside, then schedules; `always` schedules even when not.
  void followData(bool always);
  // Replaces the whole schedule, or, with `keepShown`, adds what came into reach over what waits.
  void schedule(bool keepShown);

  AppState& state_;
  NotificationService& service_;
  std::filesystem::path dataDir_;
  platform::DataDirectoryWatch watch_;
};

}  // namespace orvane
