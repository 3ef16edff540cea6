#pragma once
// Taking in what changed on the calendar since the last round, through the state's own operations
// (so reminders, the live file and the screens follow): sessions moved or deleted there, to-dos
// done, reopened, edited, deleted or made there. A field changed on both sides keeps this
// computer's value and lets nothing typed on the phone be lost; what the planner cannot take is put
// back by the next send. The sync state of each resource read is kept as the server has it now.

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "state/app_state.h"
#include "storage/app_database.h"
#include "sync/calendar_sync.h"
#include "sync/received_report.h"
#include "sync/server_listing.h"

namespace orvane {

// What changed on the server since the last round, as read there; no state is touched, so it may be
// read on any thread with a database connection of its own.
struct ServerChanges {
  std::vector<SyncResource> stored;      // the sync state when it was read
  std::vector<ReadResource> read;        // the resources new or changed there
  std::unordered_set<std::string> gone;  // the addresses of the kept resources no longer there
  // The token these are the changes since (empty: the whole calendar); none when the server gave the
  // changes without one.
  std::optional<std::string> sinceToken;
};

// Asks what changed since the kept sync token; where the server offers none or no longer takes it,
// lists the whole calendar. Raises SyncError when the calendar cannot be listed or read
// (calendarGone when it is no longer there).
ServerChanges fetchChanges(AppDatabase& database, HttpClient& http, const SyncedCalendar& calendar);

// Once the round has sent, keeps the server's new sync token, but only when every change made there
// since `changes` were asked for is one the round knows (its own writes, or what it read): a token
// that skipped a change made meanwhile would lose it. Any fault leaves the kept token as it was.
void advanceSyncToken(AppDatabase& database, HttpClient& http, const SyncedCalendar& calendar,
                      const ServerChanges& changes);

// Applies `changes` through the state, on its thread, as one change of it (undone as one step), and
// keeps the sync state of what was read.
ReceivedReport applyChanges(AppState& state, AppDatabase& database, const std::string& calendarUrl,
                            const ServerChanges& changes);

}  // namespace orvane
