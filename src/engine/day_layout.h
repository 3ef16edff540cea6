#pragma once
// How the timed entries of one calendar day are drawn side by side: entries that overlap in time
// form a cluster, and each entry gets a lane within its cluster.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "models/class_meeting.h"
#include "models/study_session.h"

namespace orvane {

// A class meeting or a study session of the day; exactly one of the two.
class DayEntry {
 public:
  explicit DayEntry(ClassMeeting meeting) : meeting_(std::move(meeting)) {}
  explicit DayEntry(StudySession session) : session_(std::move(session)) {}

  const std::optional<ClassMeeting>& meeting() const { return meeting_; }
  const std::optional<StudySession>& session() const { return session_; }

  // The entry covers the half-open interval from its start to its end minute.
  std::int64_t startMinute() const;
  std::int64_t endMinute() const;

 private:
  std::optional<ClassMeeting> meeting_;
  std::optional<StudySession> session_;
};

// An entry drawn at lane ÷ lanes of the day's width, 1 ÷ lanes wide.
struct LaidOutEntry {
  DayEntry entry;
  std::int64_t lane = 0;   // from 0
  std::int64_t lanes = 1;  // lanes of the entry's cluster
};

// One result per entry, cluster by cluster, each in order of start, then end, then input order.
// An entry takes the first lane free at its start, so touching entries share a lane.
std::vector<LaidOutEntry> layOutDay(std::span<const DayEntry> entries);

}  // namespace orvane
