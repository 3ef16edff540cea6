#pragma once
// The calendar account as the window's card shows and drives it; a program that keeps running (the
// window) implements it, doing the network work in the background.

#include <cstddef>
#include <optional>
#include <string>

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
};

class CalendarSyncControl {
 public:
  virtual ~CalendarSyncControl() = default;

  virtual const CalendarSyncStatus& status() const = 0;
  // Each works in the background; the status tells how it went.
  virtual void connectAccount(const std::string& serverUrl, const std::string& user,
                              const std::string& password) = 0;
  virtual void givePassword(const std::string& password) = 0;
  virtual void syncNow() = 0;
  virtual void disconnectAccount() = 0;
};

}  // namespace orvane
