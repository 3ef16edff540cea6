/*
 * Places the entries of a day in side-by-side lanes so that overlapping ones do not cover each
 * other. layOutDay sorts the entries by start and feeds them to a Cluster, which gives each the
 * first free lane; when an entry starts after the whole cluster has ended, the cluster is flushed
 * and begins anew. The lane count is known only at the flush, so results are written then.
 */
#include "engine/day_layout.h"

#include <algorithm>

namespace orvane {
namespace {

// The entries that overlap one another, directly or through others, with their lanes so far.
class Cluster {
 public:
  bool empty() const { return entries_.empty(); }
  std::int64_t end() const { return end_; }

  // Entries must come in order of start, since a lane is judged only by the end of its last entry.
  // With 540-600, 570-630 and 600-660 the lanes are 0, 1 and again 0, because an end of 600 leaves
  // the lane free at 600; all three then get a lane count of 2.
  void add(const DayEntry& entry) {
    const auto freeLane = std::find_if(laneEnds_.begin(), laneEnds_.end(),
                                       [&](std::int64_t end) { return end <= entry.startMinute(); });
    const auto lane = static_cast<std::int64_t>(freeLane - laneEnds_.begin());
    if (freeLane == laneEnds_.end())
      laneEnds_.push_back(entry.endMinute());
    else
      *freeLane = entry.endMinute();
    entries_.push_back({entry, lane});
    end_ = std::max(end_, entry.endMinute());
  }

  // Every entry learns the cluster's final lane count; the cluster starts over empty.
  void flushInto(std::vector<LaidOutEntry>& result) {
    const auto lanes = static_cast<std::int64_t>(laneEnds_.size());
    for (auto& [entry, lane] : entries_) result.push_back(LaidOutEntry{entry, lane, lanes});
    entries_.clear();
    laneEnds_.clear();
    end_ = -1;
  }

 private:
  std::vector<std::pair<DayEntry, std::int64_t>> entries_;
  std::vector<std::int64_t> laneEnds_;
  std::int64_t end_ = -1;
};

}  // namespace

std::int64_t DayEntry::startMinute() const {
  // session_ is read whenever meeting_ is not set, so one of the two must be.
  return meeting_ ? meeting_->startMinute : session_->startMinute;
}

std::int64_t DayEntry::endMinute() const {
  return meeting_ ? meeting_->startMinute + meeting_->durationMinutes
                  : session_->startMinute + session_->durationMinutes;
}

std::vector<LaidOutEntry> layOutDay(std::span<const DayEntry> entries) {
  std::vector<DayEntry> sorted(entries.begin(), entries.end());
  // Stable, so entries with equal start and end keep the order they were given in.
  std::stable_sort(sorted.begin(), sorted.end(), [](const DayEntry& a, const DayEntry& b) {
    if (a.startMinute() != b.startMinute()) return a.startMinute() < b.startMinute();
    return a.endMinute() < b.endMinute();
  });
  std::vector<LaidOutEntry> result;
  result.reserve(sorted.size());
  Cluster cluster;
  for (const DayEntry& entry : sorted) {
    // Compares with the latest end in the cluster, not that of the previous entry, as a long early
    // entry may still be running.
    if (!cluster.empty() && entry.startMinute() >= cluster.end()) cluster.flushInto(result);
    cluster.add(entry);
  }
  // The loop flushes only when a later entry arrives, so the last cluster is still waiting here.
  if (!cluster.empty()) cluster.flushInto(result);
  return result;
}

}  // namespace orvane
