#pragma once
// The calendar account as the preferences keep it: the server, the user, the calendar chosen and how
// the last round went. Never the password, which only the keyring keeps.

#include <optional>
#include <string>

#include "state/preference_store.h"
#include "sync/received_report.h"

namespace orvane {

// The calendar made for the planner where the student chooses none of their own.
inline constexpr const char* kDefaultCalendarName = "Orvane Study";

struct SyncAccount {
  std::string serverUrl;
  std::string user;
  std::string calendarUrl;
  std::string calendarName;
  std::optional<std::string> lastSyncedAt;  // the local time of the last round that ended well
  // The server refused the password: no round tries again until it is given anew.
  bool passwordRefused = false;
  // What the last round that ended well sent and took in.
  std::optional<RoundReport> lastReport;
};

// None when no account is set.
std::optional<SyncAccount> loadSyncAccount(const PreferenceStore& preferences);
void saveSyncAccount(PreferenceStore& preferences, const SyncAccount& account);
void removeSyncAccount(PreferenceStore& preferences);

}  // namespace orvane
