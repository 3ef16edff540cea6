/*
 * Runs one sync round for a stored account and writes the outcome back to the preferences. A
 * refused password is remembered there, and keptPassword then stops before asking the keyring.
 */
#include "sync/account_round.h"

#include "sync/account_password.h"
#include "sync/sync_round.h"

namespace orvane {

std::string keptPassword(const SyncAccount& account) {
  if (account.passwordRefused) throw SyncError(SyncProblem::wrongPassword);
  std::optional<std::string> password;
  try {
    password = lookupAccountPassword(account.serverUrl, account.user);
  } catch (const SyncError&) {
    // Whatever the keyring's fault, a missing library included, the caller sees noPassword.
    throw SyncError(SyncProblem::noPassword);
  }
  if (!password) throw SyncError(SyncProblem::noPassword);
  return *password;
}

RoundReport syncAccountRound(AppState& state, AppDatabase& database, PreferenceStore& preferences,
                             SyncAccount account, const std::string& password) {
  HttpClient http(account.user, password);
  try {
    const RoundReport report =
        runSyncRound(state, database, http, SyncedCalendar{account.calendarUrl, account.calendarName});
    account.passwordRefused = false;
    account.lastSyncedAt = toDateText(state.now());
    account.lastReport = report;
    saveSyncAccount(preferences, account);
    return report;
  } catch (const SyncError& error) {
    // Other failures save nothing here, so the last good time and report stay.
    if (error.problem() == SyncProblem::wrongPassword) {
      account.passwordRefused = true;
      saveSyncAccount(preferences, account);
    }
    throw;
  }
}

}  // namespace orvane
