#pragma once
// What a session placed by hand runs into: placing it is never refused for this, but the student is
// told.

#include <vector>

#include "engine/day_layout.h"
#include "models/study_session.h"

namespace orvane {

class AppState;

struct PlacementNotice {
  bool noStudyTime = false;           // the day's weekday has no study time in the availability
  std::vector<DayEntry> overlapping;  // the classes and other sessions it overlaps, by start
};

// For `session` as it now stands in `state`. Skipped sessions take no time.
PlacementNotice placementNoticeFor(const AppState& state, const StudySession& session);

}  // namespace orvane
