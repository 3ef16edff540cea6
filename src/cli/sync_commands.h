#pragma once
// account set, account, account remove and sync: the CalDAV calendar account and its rounds.

#include <iosfwd>
#include <string_view>

#include "cli/invocation.h"
#include "i18n/catalogue.h"

namespace orvane {
class AppDatabase;
class AppState;
class PreferenceStore;
}  // namespace orvane

namespace orvane::cli {

// What the sync commands work on; `input` carries the password.
struct SyncPlace {
  AppState& state;
  AppDatabase& database;
  PreferenceStore& preferences;
  std::istream& input;
  const Catalogue& texts;
};

// Each returns the exit status: 1, with the fault's message on standard error, when it failed.
int setAccount(const SyncPlace& place, const AccountSetCommand& command);
int showAccount(const SyncPlace& place);
int removeAccount(const SyncPlace& place);
int syncCalendar(const SyncPlace& place, const SyncCommand& command);

}  // namespace orvane::cli
