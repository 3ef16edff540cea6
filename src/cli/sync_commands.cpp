/*
 * Carries out the calendar account commands and prints their outcome. The commands hand the
 * network and storage work to the sync functions and turn a SyncError into a message and status 1
 * through failed; other exceptions go on to the caller. The account is loaded from the
 * preferences, the password comes from the input or from keptPassword. An account has to be set
 * before the other commands can work, since requireAccount throws without one.
 */
#include "cli/sync_commands.h"

#include <iostream>
#include <string>

#include "calendar_files/calendar_content.h"
#include "i18n/catalogue.h"
#include "i18n/placeholders.h"
#include "state/app_state.h"
#include "storage/app_database.h"
#include "sync/account_password.h"
#include "sync/account_round.h"
#include "sync/account_setup.h"
#include "sync/calendar_sync.h"
#include "sync/sync_account.h"
#include "sync/sync_round.h"

namespace orvane::cli {
namespace {

// Reads one line only. A trailing '\r' is dropped, so "secret\r\n" and "secret\n" give the same
// password; an empty line or an input already at its end throws noPassword.
std::string readPassword(std::istream& input) {
  std::string password;
  std::getline(input, password);
  if (password.ends_with('\r')) password.pop_back();
  if (password.empty()) throw SyncError(SyncProblem::noPassword);
  return password;
}

int failed(const SyncPlace& place, const SyncError& error) {
  std::cerr << syncErrorText(error.problem(), error.detail(), place.texts) << '\n';
  return 1;
}

// Throws noAccount instead of handing back an empty optional, so callers use the account without a
// check of their own.
SyncAccount requireAccount(const SyncPlace& place) {
  std::optional<SyncAccount> account = loadSyncAccount(place.preferences);
  if (!account) throw SyncError(SyncProblem::noAccount);
  return *account;
}

// Kept when a keyring answers; without one the password is given to each sync instead.
void keepPassword(const SyncPlace& place, const SyncAccount& account, const std::string& password) {
  // The error is reported but not passed on: the caller has already kept the account or finished
  // the round, and its exit status stays 0.
  try {
    storeAccountPassword(account.serverUrl, account.user, password);
  } catch (const SyncError& error) {
    std::cerr << syncErrorText(error.problem(), error.detail(), place.texts) << '\n'
              << place.texts.i18n("Give the password to each sync with --password-stdin.") << '\n';
  }
}

std::string shownTime(const std::string& stored) {
  // The first 16 characters reach to the minute: "2025-03-07T14:30:00.000" becomes "2025-03-07
  // 14:30". The length test keeps a shorter text from being written past its end.
  std::string text = stored.substr(0, 16);
  if (text.size() > 10) text[10] = ' ';
  return text;
}

void printReceived(const SyncPlace& place, const ReceivedReport& received) {
  if (const std::string summary = receivedSummary(received, place.texts); !summary.empty())
    std::cout << summary << '\n';
  for (const std::string& note : receivedNotes(received, place.texts)) std::cout << note << '\n';
}

}  // namespace

int setAccount(const SyncPlace& place, const AccountSetCommand& command) {
  try {
    const std::string password = readPassword(place.input);
    // Discovery comes before anything is kept: when it throws, neither keepAccount nor
    // keepPassword is reached.
    const SyncAccount account = discoverAccount(command.serverUrl, command.user, password, command.calendar);
    keepAccount(place.preferences, place.database, account);
    keepPassword(place, account, password);
    std::cout << fillPlaceholders(place.texts.i18n("Connected to the calendar \"{calendar}\" at {url}."),
                                  {{"calendar", account.calendarName}, {"url", account.calendarUrl}})
              << '\n';
    return 0;
  } catch (const SyncError& error) {
    return failed(place, error);
  }
}

int showAccount(const SyncPlace& place) {
  try {
    const SyncAccount account = requireAccount(place);
    HttpClient offline({}, {});
    // CalendarSync takes a client even for counting the waiting changes; this one is built from
    // empty arguments, and no password is read for this command.
    CalendarSync sync(place.database, offline, SyncedCalendar{account.calendarUrl, account.calendarName});
    const Catalogue& texts = place.texts;
    const std::string waiting =
        std::to_string(sync.waitingChanges(calendarContentOf(place.state), place.state.now()));
    std::cout << fillPlaceholders(texts.i18n("Server: {server}\nUser: {user}\nCalendar: {calendar} ({url})\n"
                                             "Last synced: {synced}\nChanges waiting: {waiting}"),
                                  {{"server", account.serverUrl},
                                   {"user", account.user},
                                   {"calendar", account.calendarName},
                                   {"url", account.calendarUrl},
                                   {"synced", account.lastSyncedAt ? shownTime(*account.lastSyncedAt)
                                                                   : std::string(texts.i18n("never"))},
                                   {"waiting", waiting}})
              << '\n';
    if (account.passwordRefused)
      std::cout << texts.i18n("The server refused the password: give it again.") << '\n';
    return 0;
  } catch (const SyncError& error) {
    return failed(place, error);
  }
}

int removeAccount(const SyncPlace& place) {
  try {
    // Called for its throw alone: with no account the command fails here and does not go on to
    // report a removal.
    requireAccount(place);
    forgetAccount(place.preferences, place.database);
    std::cout << place.texts.i18n(
                     "The calendar account is removed; the calendar on the server is left as it is.")
              << '\n';
    return 0;
  } catch (const SyncError& error) {
    return failed(place, error);
  }
}

int syncCalendar(const SyncPlace& place, const SyncCommand& command) {
  try {
    const SyncAccount account = requireAccount(place);
    const std::string password = command.passwordOnInput ? readPassword(place.input) : keptPassword(account);
    // A SyncError here skips the keepPassword below, so a given password replaces the refused one
    // only after a round that went through.
    const RoundReport report =
        syncAccountRound(place.state, place.database, place.preferences, account, password);
    // The password given after the server refused the kept one is the one to keep now.
    if (command.passwordOnInput && account.passwordRefused) keepPassword(place, account, password);
    std::cout << roundSummary(report, place.texts) << '\n';
    printReceived(place, report.received);
    return 0;
  } catch (const SyncError& error) {
    return failed(place, error);
  }
}

}  // namespace orvane::cli
