// Restore points of the records: taken before destructive changes, listed, and put back.

#include "models/errors.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {

void AppState::guardedWrite(RestorePointReason reason, const std::function<void()>& write) {
  // One step: no other program's change can land between the point and the write, where it would be
  // in neither.
  database_.inOneTransaction([&] {
    // An empty planner has nothing a point could give back. Asked of the file, which may hold more
    // than this program has seen.
    if (restorePoints_ && !database_.holdsNoRecords()) restorePoints_->takeBefore(reason, now());
    write();
  });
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
  replaceAllData(data, RestorePointReason::restorePoint, ChangeKind::earlierStateRestored);
}

}  // namespace orvane
