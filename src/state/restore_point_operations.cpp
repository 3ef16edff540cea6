// Restore points of the records: taken before destructive changes, listed, and put back.

#include "models/errors.h"
#include "state/app_state.h"

namespace orvane {

void AppState::takeRestorePoint(RestorePointReason reason) {
  if (!restorePoints_) return;
  // An empty planner has nothing a point could give back.
  if (courses_->empty() && exams_->empty() && topics_->empty() && sessions_->empty() &&
      classMeetings_->empty() && tasks_->empty())
    return;
  restorePoints_->takeBefore(reason, now());
}

std::vector<RestorePointSummary> AppState::restorePoints() const {
  return restorePoints_ ? restorePoints_->list() : std::vector<RestorePointSummary>{};
}

void AppState::restoreToPoint(std::string_view name) {
  if (!restorePoints_) throw StateError("Restore points are not kept here");
  // Read first: taking the new point may prune the oldest, which could be this one.
  BackupData data = restorePoints_->read(name);
  data.availability = availability_;
  data.settings = settings_;
  takeRestorePoint(RestorePointReason::restorePoint);
  replaceAllData(data, ChangeKind::earlierStateRestored);
}

}  // namespace orvane
