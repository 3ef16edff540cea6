#pragma once
// When the next sync round runs, for a program that keeps running (the window, the reminder agent):
// at start, soon after a change (changes close together go as one round), every 15 minutes, and
// after a fault: sooner and sooner never, later and later while the server cannot be reached, and
// not at all while the server refuses the password or the calendar is gone.

#include <chrono>
#include <optional>

#include "sync/sync_error.h"

namespace orvane {

class SyncSchedule {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::seconds kAfterChange{5};
  static constexpr std::chrono::minutes kPeriod{15};
  static constexpr std::chrono::seconds kFirstRetry{30};

  // The first round runs at `start`.
  explicit SyncSchedule(Moment start);

  // A change here at `now`: a round within kAfterChange, unless one is due sooner or a retry waits.
  void changed(Moment now);
  // A round ended at `now`, well or with `fault`.
  void finished(Moment now, std::optional<SyncProblem> fault);
  // The password was given again, or the calendar made again: a round at once.
  void resumed(Moment now);

  // None while it waits for the student.
  std::optional<Moment> nextRound() const { return next_; }
  // Rounds in a row that could not reach the server.
  int failures() const { return failures_; }

 private:
  std::optional<Moment> next_;
  int failures_ = 0;
};

}  // namespace orvane
