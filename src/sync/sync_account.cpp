/*
 * Maps the calendar account to a group of preference keys and back. For the optional values empty
 * text stands for absence, so saving and loading agree on what is missing, and removal is a save
 * of a blank account.
 */
#include "sync/sync_account.h"

#include "models/json_fields.h"

namespace orvane {
namespace {

// These keys are the stored format: after renaming one, loading would miss what was saved under
// the old name.
constexpr const char* kServer = "calendarAccountServer";
constexpr const char* kUser = "calendarAccountUser";
constexpr const char* kCalendarUrl = "calendarAccountCalendarUrl";
constexpr const char* kCalendarName = "calendarAccountCalendarName";
constexpr const char* kLastSynced = "calendarAccountLastSynced";
constexpr const char* kPasswordRefused = "calendarAccountPasswordRefused";
constexpr const char* kLastReport = "calendarAccountLastReport";

std::optional<RoundReport> storedReport(const PreferenceStore& preferences) {
  const std::optional<std::string> text = preferences.getString(kLastReport);
  if (!text || text->empty()) return std::nullopt;
  // The false turns off exceptions, so malformed text gives a discarded value instead of throwing;
  // a damaged report then costs the report alone, not the account.
  const Json json = Json::parse(*text, nullptr, false);
  return json.is_discarded() ? std::nullopt : roundReportFromJson(json);
}

}  // namespace

std::optional<SyncAccount> loadSyncAccount(const PreferenceStore& preferences) {
  const std::optional<std::string> server = preferences.getString(kServer);
  const std::optional<std::string> calendar = preferences.getString(kCalendarUrl);
  // The server and the calendar's address are both required; a missing user or calendar name
  // becomes empty text.
  if (!server || server->empty() || !calendar || calendar->empty()) return std::nullopt;
  std::optional<std::string> lastSynced = preferences.getString(kLastSynced);
  if (lastSynced && lastSynced->empty()) lastSynced.reset();
  return SyncAccount{*server,
                     preferences.getString(kUser).value_or(""),
                     *calendar,
                     preferences.getString(kCalendarName).value_or(""),
                     lastSynced,
                     preferences.getBool(kPasswordRefused).value_or(false),
                     storedReport(preferences)};
}

void saveSyncAccount(PreferenceStore& preferences, const SyncAccount& account) {
  preferences.setString(kServer, account.serverUrl);
  preferences.setString(kUser, account.user);
  preferences.setString(kCalendarUrl, account.calendarUrl);
  preferences.setString(kCalendarName, account.calendarName);
  preferences.setString(kLastSynced, account.lastSyncedAt.value_or(""));
  preferences.setBool(kPasswordRefused, account.passwordRefused);
  preferences.setString(kLastReport, account.lastReport ? roundReportToJson(*account.lastReport).dump() : "");
}

void removeSyncAccount(PreferenceStore& preferences) {
  // Overwrites the values instead of deleting the keys: the empty server address is what makes
  // loadSyncAccount return none.
  saveSyncAccount(preferences, SyncAccount{});
}

}  // namespace orvane
