/*
 * Checks how one day's entries are spread over side-by-side lanes. Sessions and meetings are built
 * from start and end minutes, laid out, and turned into short strings, so that order, lane and
 * lane count are compared together. An entry's lane count is that of its whole cluster of
 * overlapping entries, not just of its direct neighbours.
 */
#include "engine/day_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using ::testing::ElementsAreArray;

// Takes the end rather than the length, so that overlaps can be read straight off the numbers: 540
// to 600 is stored as start 540 and duration 60.
DayEntry sessionEntry(std::int64_t id, std::int64_t start, std::int64_t end) {
  StudySession s;
  s.id = id;
  s.startMinute = start;
  s.durationMinutes = end - start;
  return DayEntry(s);
}

DayEntry meetingEntry(std::int64_t id, std::int64_t start, std::int64_t end) {
  ClassMeeting m;
  m.id = id;
  m.startMinute = start;
  m.durationMinutes = end - start;
  return DayEntry(m);
}

// "s3 0/2": session 3 (or "m" for a meeting) in lane 0 of 2.
std::vector<std::string> describe(const std::vector<LaidOutEntry>& layout) {
  std::vector<std::string> result;
  for (const LaidOutEntry& e : layout) {
    const std::string id = e.entry.meeting() ? "m" + std::to_string(e.entry.meeting()->id)
                                             : "s" + std::to_string(e.entry.session()->id);
    result.push_back(id + " " + std::to_string(e.lane) + "/" + std::to_string(e.lanes));
  }
  return result;
}

// The ids run 1, 98, 3, 96 and so on, neither rising nor falling, so a sort that fell back on the
// id would show. Forty entries matter because common std::sort implementations use insertion sort
// on short ranges, which keeps equal entries in order anyway.
TEST(LayOutDay, KeepsTheInputOrderOfManyEqualEntries) {
  std::vector<DayEntry> entries;
  std::vector<std::string> expected;
  for (std::int64_t id = 1; id <= 40; ++id) {
    entries.push_back(sessionEntry(id % 2 ? id : 100 - id, 600, 650));
    expected.push_back("s" + std::to_string(id % 2 ? id : 100 - id) + " " + std::to_string(id - 1) + "/40");
  }
  EXPECT_THAT(describe(layOutDay(entries)), ElementsAreArray(expected));
}

TEST(LayOutDay, GroupsOverlapsIntoClustersWithFirstFitLanes) {
  const struct {
    const char* what;
    std::vector<DayEntry> entries;
    std::vector<std::string> expected;
  } cases[] = {
      {"nothing", {}, {}},
      {"one entry", {sessionEntry(1, 540, 600)}, {"s1 0/1"}},
      {"touching is not overlapping",
       {sessionEntry(2, 600, 660), sessionEntry(1, 540, 600)},
       {"s1 0/1", "s2 0/1"}},
      {"a freed lane is reused",
       {sessionEntry(1, 540, 600), sessionEntry(2, 570, 630), sessionEntry(3, 600, 660)},
       {"s1 0/2", "s2 1/2", "s3 0/2"}},
      {"the earlier end sorts first",
       {meetingEntry(1, 540, 660), sessionEntry(2, 540, 590), sessionEntry(3, 600, 650)},
       {"s2 0/2", "m1 1/2", "s3 0/2"}},
      {"equal entries keep their order",
       {sessionEntry(3, 540, 600), meetingEntry(1, 540, 600), sessionEntry(2, 540, 600)},
       {"s3 0/3", "m1 1/3", "s2 2/3"}},
      {"a long entry holds its cluster together",
       {meetingEntry(1, 480, 720), sessionEntry(2, 500, 560), sessionEntry(3, 530, 590),
        sessionEntry(4, 650, 700), sessionEntry(5, 720, 780)},
       {"m1 0/3", "s2 1/3", "s3 2/3", "s4 1/3", "s5 0/1"}},
  };
  // In the last case the meeting from 480 to 720 keeps everything before 720 in one cluster of
  // three lanes. Session 4 starts at 650 and takes lane 1, free since 560. Session 5 starts at
  // 720, when the meeting has ended, and so opens a cluster of its own.
  for (const auto& c : cases)
    EXPECT_THAT(describe(layOutDay(c.entries)), ElementsAreArray(c.expected)) << c.what;
}

}  // namespace
}  // namespace orvane
