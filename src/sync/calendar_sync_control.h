#pragma once
// The calendar account as the window's card shows and drives it; a program that keeps running (the
// window) implements it, doing the network work in the background.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sync/sync_account.h"
#include "sync/sync_error.h"

namespace orvane {

struct CalendarSyncStatus {
  std::optional<SyncAccount> account;  // none: not connected
  bool busy = false;                   // connecting or in a round now
  std::size_t waiting = 0;             // changes the last round left unsent
  std::optional<SyncError> fault;      // of the last connection or round
  bool passwordNeeded = false;         // no keyring had it, or the server refused it
  bool noKeyring = false;              // so the password is asked at every start
  // After a connection found the calendars: the names of those taking events and to-dos, one to
  // choose (or to make "Orvane Study") before the account is kept.
  std::optional<std::vector<std::string>> offeredCalendars;
};

class CalendarSyncControl {
 public:
  virtual ~CalendarSyncControl() = default;

  virtual const CalendarSyncStatus& status() const = 0;
  // Each works in the background; the status tells how it went.
  virtual void connectAccount(const std::string& serverUrl, const std::string& user,
                              const std::string& password) = 0;
  // One of the offered calendars by its place in the list, or none to make "Orvane Study".
  virtual void chooseCalendar(std::optional<std::size_t> offered) = 0;
  virtual void givePassword(const std::string& password) = 0;
  virtual void syncNow() = 0;
  virtual void disconnectAccount() = 0;
};

}  // namespace orvane
