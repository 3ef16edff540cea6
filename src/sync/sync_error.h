#pragma once
// Why a calendar sync stopped: the fault, with what the server or the network said of it. Nothing of
// a round is lost by one: what was sent is kept, what was not waits for the next round.

#include <stdexcept>
#include <string>
#include <string_view>
#include "i18n/catalogue.h"

namespace orvane {

enum class SyncProblem {
  unreachable,      // no answer, a refused connection or a timeout: the changes wait
  certificate,      // the server's certificate failed the system's authorities
  plainAddress,     // not https, and not a server on this computer
  secretInAddress,  // a password written into the address, which would be kept and shown with it
  wrongPassword,    // 401: no retry until the password is given again
  forbidden,        // 403
  notFound,         // 404 on a resource of a calendar that still exists
  quotaFull,        // 507
  calendarGone,     // the calendar was deleted on the server
  noCalendar,       // the server has no calendar of that name taking events and to-dos
  badAnswer,        // an answer that is not what the protocol says, or too large
  noKeyring,        // no Secret Service to keep the password in
  noPassword,       // neither the keyring nor the caller has the password
  noAccount,        // no calendar account is set
  libraryMissing,   // a system library that sync needs could not be opened; the detail names it
};

class SyncError : public std::runtime_error {
 public:
  // `detail`: the server's or network's own words, a status, or a calendar's name; never a password.
  SyncError(SyncProblem problem, std::string detail = {});

  SyncProblem problem() const { return problem_; }
  const std::string& detail() const { return detail_; }

 private:
  SyncProblem problem_;
  std::string detail_;
};

// The fault as the student reads it, in English or Spanish; what() is the English one.
std::string syncErrorText(SyncProblem problem, std::string_view detail, const Catalogue& texts);

}  // namespace orvane
