#include "sync/sync_schedule.h"

#include <algorithm>

namespace orvane {

SyncSchedule::SyncSchedule(Moment start) : next_(start) {}

void SyncSchedule::changed(Moment now) {
  if (!next_ || failures_ > 0) return;
  next_ = std::min(*next_, now + kAfterChange);
}

void SyncSchedule::finished(Moment now, std::optional<SyncProblem> fault) {
  if (fault == SyncProblem::wrongPassword || fault == SyncProblem::calendarGone ||
      fault == SyncProblem::noPassword) {
    next_.reset();
    return;
  }
  if (fault != SyncProblem::unreachable) {
    failures_ = 0;
    next_ = now + kPeriod;
    return;
  }
  // 30 s, 1 min, 2 min … up to the period, so that a server that is back is found soon enough.
  ++failures_;
  const auto delay = kFirstRetry * (1 << std::min(failures_ - 1, 10));
  next_ = now + std::min<std::chrono::steady_clock::duration>(delay, kPeriod);
}

void SyncSchedule::resumed(Moment now) {
  failures_ = 0;
  next_ = now;
}

}  // namespace orvane
