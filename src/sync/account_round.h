#pragma once
// A round for the account the preferences keep, as the programs without a window run it (`orvane
// sync`, the reminder agent): the account then keeps how it went.

#include <string>

#include "state/app_state.h"
#include "state/preference_store.h"
#include "storage/app_database.h"
#include "sync/received_report.h"
#include "sync/sync_account.h"

namespace orvane {

// The password the keyring keeps for `account`. Raises SyncError wrongPassword when the server
// refused it last time, noPassword when none is kept or no keyring answers.
std::string keptPassword(const SyncAccount& account);

// One round with `password`; keeps the time and report of a round that ended well, or that the
// server refused the password. Raises the round's SyncError.
RoundReport syncAccountRound(AppState& state, AppDatabase& database, PreferenceStore& preferences,
                             SyncAccount account, const std::string& password);

}  // namespace orvane
