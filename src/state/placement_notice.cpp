/*
 * Gathers what a session runs into on its own day: a day without study time, and the classes and
 * other sessions that share minutes with it.
 */
#include "state/placement_notice.h"

#include "state/app_state.h"

namespace orvane {

PlacementNotice placementNoticeFor(const AppState& state, const StudySession& session) {
  PlacementNotice notice;
  notice.noStudyTime = state.availability().minutesOn(LocalDateTime(session.date)) == 0;
  const std::int64_t end = session.startMinute + session.durationMinutes;
  // Touching is not overlapping: a session from 600 to 660 and a class starting at 660 do not
  // clash.
  const auto overlaps = [&](const DayEntry& entry) {
    return entry.startMinute() < end && session.startMinute < entry.endMinute();
  };
  for (const ClassMeeting& meeting : state.meetingsOn(LocalDateTime(session.date)))
    if (DayEntry entry(meeting); overlaps(entry)) notice.overlapping.push_back(entry);
  for (const StudySession& other : state.sessionsOn(LocalDateTime(session.date))) {
    if (other.id == session.id || other.status == SessionStatus::skipped) continue;
    if (DayEntry entry(other); overlaps(entry)) notice.overlapping.push_back(entry);
  }
  // Stable, so at equal starts classes stay ahead of sessions.
  std::stable_sort(notice.overlapping.begin(), notice.overlapping.end(),
                   [](const DayEntry& a, const DayEntry& b) { return a.startMinute() < b.startMinute(); });
  return notice;
}

}  // namespace orvane
