#pragma once
// The calendar account while the window is open: rounds at start, a few seconds after changes,
// every 15 minutes, on "Sync now" and later and later while the server cannot be reached, each on a
// worker thread with a database connection of its own, the results handed back to the window's
// thread. The password lives in memory only, taken from the keyring or from the card.

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "sync/calendar_discovery.h"
#include "sync/calendar_sync.h"
#include "sync/calendar_sync_control.h"
#include "sync/received_changes.h"
#include "sync/received_report.h"
#include "sync/sync_schedule.h"

namespace orvane {

class AppScope;
class PreferenceStore;

class CalendarSyncRunner : public QObject, public CalendarSyncControl {
  Q_OBJECT

 public:
  CalendarSyncRunner(AppScope& scope, PreferenceStore& preferences, std::filesystem::path dataDir,
                     QObject* parent = nullptr);
  ~CalendarSyncRunner() override;

  const CalendarSyncStatus& status() const override { return status_; }
  void connectAccount(const std::string& serverUrl, const std::string& user,
                      const std::string& password) override;
  void chooseCalendar(std::optional<std::size_t> offered) override;
  void givePassword(const std::string& password) override;
  void syncNow() override;
  void disconnectAccount() override;

 private:
  struct RoundResult;
  // Runs `work` on the worker, then `done` with its result on this thread.
  template <typename Result>
  void inBackground(std::function<Result()> work, std::function<void(Result)> done);
  void lookUpPassword();
  void onChanged();
  void arm();
  // A round: what changed there is read on the worker, applied here, then what differs here is sent
  // from the worker; a resource changed there meanwhile is read, merged and sent once more.
  void runRound();
  void received(RoundResult result, OnConflict onConflict);
  void send(OnConflict onConflict);
  void roundEnded(const RoundResult& result);
  void announce();

  AppScope& scope_;
  PreferenceStore& preferences_;
  std::filesystem::path dataDir_;
  CalendarSyncStatus status_;
  std::string password_;
  // What a connection found, until a calendar of it is chosen.
  struct Offer {
    std::string serverUrl;
    std::string user;
    std::string password;
    CalendarHome home;
  };
  std::optional<Offer> offer_;
  SyncSchedule schedule_;
  bool changedDuringRound_ = false;
  RoundReport report_;     // of the round under way
  ServerChanges changes_;  // what it last read there
  QTimer timer_;
  // One job at a time; destroyed first, so that it waits for a job still running.
  QThreadPool pool_;
};

}  // namespace orvane
