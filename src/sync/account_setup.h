#pragma once
// Connecting an account, as `orvane account set` and the window's card both do it: the calendars
// found, the one chosen (or "Orvane Study", made when missing), the account kept and its password
// handed to the keyring.

#include <optional>
#include <string>

#include "state/preference_store.h"
#include "storage/app_database.h"
#include "sync/sync_account.h"

namespace orvane {

// Reaches the server with the password and chooses the calendar `calendarName` names (raising
// SyncError noCalendar when there is none), or without a name "Orvane Study", made when missing.
SyncAccount discoverAccount(const std::string& serverUrl, const std::string& user,
                            const std::string& password, const std::optional<std::string>& calendarName);

// Keeps `account` in the preferences; the sync state of another calendar is forgotten.
void keepAccount(PreferenceStore& preferences, AppDatabase& database, const SyncAccount& account);

// Forgets the account, its password and the sync state; the calendar on the server stays.
void forgetAccount(PreferenceStore& preferences, AppDatabase& database);

}  // namespace orvane
