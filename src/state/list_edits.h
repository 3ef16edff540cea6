#pragma once
// The ways operations build a new list from the current one. Lists handed out are never changed:
// each edit returns a fresh list to swap in.

#include <algorithm>
#include <memory>
#include <vector>

#include "models/class_meeting.h"
#include "models/planner_task.h"
#include "models/study_session.h"

namespace orvane {

// A list as the state hands it out: shared, and never changed once made.
template <typename Record>
using RecordList = std::shared_ptr<const std::vector<Record>>;

namespace list_edits {

template <typename Record>
RecordList<Record> share(std::vector<Record> records) {
  return std::make_shared<const std::vector<Record>>(std::move(records));
}

template <typename Record>
std::vector<Record> appended(const RecordList<Record>& list, const Record& record) {
  std::vector<Record> records = *list;
  records.push_back(record);
  return records;
}

template <typename Record>
std::vector<Record> joined(std::vector<Record> records, const std::vector<Record>& more) {
  records.insert(records.end(), more.begin(), more.end());
  return records;
}

// The record with the same id takes the new one's place; the list is unchanged when none has it.
template <typename Record>
std::vector<Record> replacedById(const RecordList<Record>& list, const Record& record) {
  std::vector<Record> records = *list;
  for (Record& candidate : records)
    if (candidate.id == record.id) candidate = record;
  return records;
}

template <typename Record, typename Predicate>
std::vector<Record> without(const RecordList<Record>& list, Predicate drop) {
  std::vector<Record> records;
  records.reserve(list->size());
  std::copy_if(list->begin(), list->end(), std::back_inserter(records),
               [&](const Record& r) { return !drop(r); });
  return records;
}

template <typename Record, typename Less>
std::vector<Record> sorted(std::vector<Record> records, Less less) {
  std::sort(records.begin(), records.end(), less);
  return records;
}

// The orders the state keeps its lists in. Each is total, ties going by id as when the lists are
// loaded, so that a list rebuilt after an undo comes back in exactly its earlier order.
inline constexpr auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
inline constexpr auto byName = [](const auto& a, const auto& b) {
  return a.name != b.name ? a.name < b.name : a.id < b.id;
};
inline constexpr auto byDate = [](const auto& a, const auto& b) {
  return a.date != b.date ? a.date < b.date : a.id < b.id;
};
inline constexpr auto byStartMinute = [](const auto& a, const auto& b) {
  return a.startMinute < b.startMinute;
};
inline constexpr auto byDateThenStart = [](const StudySession& a, const StudySession& b) {
  if (a.date != b.date) return a.date < b.date;
  return a.startMinute != b.startMinute ? a.startMinute < b.startMinute : a.id < b.id;
};
inline constexpr auto byWeekdayThenStart = [](const ClassMeeting& a, const ClassMeeting& b) {
  if (a.weekday != b.weekday) return a.weekday < b.weekday;
  return a.startMinute != b.startMinute ? a.startMinute < b.startMinute : a.id < b.id;
};
inline constexpr auto byDueAt = [](const PlannerTask& a, const PlannerTask& b) {
  return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.id < b.id;
};

}  // namespace list_edits
}  // namespace orvane
