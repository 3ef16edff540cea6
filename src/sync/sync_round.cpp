/*
 * Runs a calendar round in which receive() must come before send(), because both work with
 * changes_, the last read.
 */
#include "sync/sync_round.h"

#include "calendar_files/calendar_content.h"

namespace orvane {

SyncRound::SyncRound(AppState& state, AppDatabase& database, HttpClient& http, SyncedCalendar calendar)
    : state_(state), database_(database), http_(http), calendar_(std::move(calendar)) {}

void SyncRound::receive() {
  changes_ = fetchChanges(database_, http_, calendar_);
  report_.received.add(applyChanges(state_, database_, calendar_.url, changes_));
}

void SyncRound::send() {
  CalendarSync sync(database_, http_, calendar_);
  const SyncReport first = sync.run(calendarContentOf(state_), state_.now(), OnConflict::leave);
  report_.sent += first.sent;
  if (first.conflicts > 0) {
    receive();
    // The content is taken from the state again, because the receive() above may have merged
    // changes into it.
    report_.sent += sync.run(calendarContentOf(state_), state_.now(), OnConflict::overwrite).sent;
  }
  // Reached only when nothing above threw; after a conflict, changes_ holds the second read.
  advanceSyncToken(database_, http_, calendar_, changes_);
}

RoundReport runSyncRound(AppState& state, AppDatabase& database, HttpClient& http,
                         const SyncedCalendar& calendar) {
  SyncRound round(state, database, http, calendar);
  round.receive();
  round.send();
  return round.report();
}

}  // namespace orvane
