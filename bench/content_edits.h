#pragma once
// Changes to a calendar's content between runs, as a student makes them.

#include <utility>
#include <vector>

#include "calendar_files/calendar_content.h"

namespace orvane::bench {

// The same content with its first planned session `hours` later (wrapping before the day's end).
inline CalendarContent withOneSessionMoved(const CalendarContent& content, std::int64_t hours) {
  std::vector<StudySession> sessions = *content.sessions;
  for (StudySession& session : sessions) {
    if (session.status != SessionStatus::planned) continue;
    session = session.withStartMinute((session.startMinute + 60 * hours) % (23 * 60));
    break;
  }
  CalendarContent moved = content;
  moved.sessions = std::make_shared<const std::vector<StudySession>>(std::move(sessions));
  return moved;
}

}  // namespace orvane::bench
