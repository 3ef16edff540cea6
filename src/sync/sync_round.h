#pragma once
// A whole round with the calendar: what changed there is taken in first, then what differs here is
// sent. A resource changed there between our read and our write (a 412) is read and merged once
// more and sent again; a second 412 on it is overwritten with ours, so a round always ends.

#include "state/app_state.h"
#include "storage/app_database.h"
#include "sync/calendar_sync.h"
#include "sync/received_changes.h"
#include "sync/received_report.h"

namespace orvane {

class SyncRound {
 public:
  SyncRound(AppState& state, AppDatabase& database, HttpClient& http, SyncedCalendar calendar);

  // Each raises the round's first SyncError after keeping what was done.
  void receive();
  void send();
  const RoundReport& report() const { return report_; }

 private:
  AppState& state_;
  AppDatabase& database_;
  HttpClient& http_;
  SyncedCalendar calendar_;
  RoundReport report_;
  ServerChanges changes_;  // the last read
};

// receive(), then send().
RoundReport runSyncRound(AppState& state, AppDatabase& database, HttpClient& http,
                         const SyncedCalendar& calendar);

}  // namespace orvane
