/*
 * Connects and disconnects the calendar account. Discovery only talks to the server and returns an
 * account, storing nothing locally; keepAccount and forgetAccount then change the preferences and
 * the sync state in the database.
 */
#include "sync/account_setup.h"

#include "i18n/text_folding.h"
#include "models/text.h"
#include "sync/account_password.h"
#include "sync/calendar_discovery.h"

namespace orvane {

SyncAccount discoverAccount(const std::string& serverUrl, const std::string& user,
                            const std::string& password, const std::optional<std::string>& calendarName) {
  HttpClient http(user, password);
  const CalendarHome home = discoverCalendars(http, serverUrl);
  const std::string name = calendarName ? trimmed(*calendarName) : std::string(kDefaultCalendarName);
  // Both names are trimmed and folded before comparing, and the first match wins. The account
  // keeps the server's spelling.
  for (const CalendarChoice& calendar : home.calendars)
    if (foldedForMatching(trimmed(calendar.name)) == foldedForMatching(name))
      return SyncAccount{serverUrl, user, calendar.url, calendar.name, std::nullopt, false, std::nullopt};
  // Only the default calendar is created when missing; a name the caller asked for must exist.
  if (calendarName) throw SyncError(SyncProblem::noCalendar, name);
  const CalendarChoice made = createCalendar(http, home, name);
  return SyncAccount{serverUrl, user, made.url, made.name, std::nullopt, false, std::nullopt};
}

void keepAccount(PreferenceStore& preferences, AppDatabase& database, const SyncAccount& account) {
  const std::optional<SyncAccount> earlier = loadSyncAccount(preferences);
  // Saving the same calendar again keeps its sync state, while a different address clears it
  // before the new account is saved.
  if (!earlier || earlier->calendarUrl != account.calendarUrl) database.forgetAllSyncResources();
  saveSyncAccount(preferences, account);
}

void forgetAccount(PreferenceStore& preferences, AppDatabase& database) {
  // The account is loaded before it is removed, because its server and user are needed to find the
  // password.
  if (const std::optional<SyncAccount> account = loadSyncAccount(preferences)) {
    try {
      clearAccountPassword(account->serverUrl, account->user);
    } catch (const SyncError&) {
      // Without a keyring there is no password to forget.
    }
  }
  removeSyncAccount(preferences);
  database.forgetAllSyncResources();
}

}  // namespace orvane
