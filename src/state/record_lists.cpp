#include "state/record_lists.h"

#include <unordered_map>
#include <unordered_set>

namespace orvane {
namespace {

using namespace list_edits;

template <typename Record>
std::unordered_map<std::int64_t, const Record*> byIdIndex(const std::vector<Record>& records) {
  std::unordered_map<std::int64_t, const Record*> index;
  index.reserve(records.size());
  for (const Record& record : records) index.emplace(record.id, &record);
  return index;
}

template <typename Record>
TableChanges<Record> tableChanges(const RecordList<Record>& from, const RecordList<Record>& to) {
  TableChanges<Record> changes;
  if (from == to) return changes;
  const auto before = byIdIndex(*from);
  for (const Record& record : *to) {
    const auto found = before.find(record.id);
    if (found == before.end() || !(*found->second == record)) changes.written.push_back(record);
  }
  const auto after = byIdIndex(*to);
  for (const Record& record : *from)
    if (!after.contains(record.id)) changes.removed.push_back(record.id);
  return changes;
}

template <typename Record>
bool holds(const RecordList<Record>& list, const TableChanges<Record>& changes) {
  if (changes.empty()) return true;
  const auto index = byIdIndex(*list);
  for (const Record& record : changes.written) {
    const auto found = index.find(record.id);
    if (found == index.end() || !(*found->second == record)) return false;
  }
  for (const std::int64_t id : changes.removed)
    if (index.contains(id)) return false;
  return true;
}

template <typename Record, typename Less>
RecordList<Record> applied(const RecordList<Record>& list, const TableChanges<Record>& changes, Less less) {
  if (changes.empty()) return list;
  std::unordered_set<std::int64_t> replaced(changes.removed.begin(), changes.removed.end());
  for (const Record& record : changes.written) replaced.insert(record.id);
  std::vector<Record> records = without(list, [&](const Record& r) { return replaced.contains(r.id); });
  records.insert(records.end(), changes.written.begin(), changes.written.end());
  return share(sorted(std::move(records), less));
}

}  // namespace

RecordChanges changesBetween(const RecordLists& from, const RecordLists& to) {
  return RecordChanges{tableChanges(from.courses, to.courses),
                       tableChanges(from.exams, to.exams),
                       tableChanges(from.topics, to.topics),
                       tableChanges(from.sessions, to.sessions),
                       tableChanges(from.classMeetings, to.classMeetings),
                       tableChanges(from.tasks, to.tasks),
                       std::nullopt};
}

bool holdsChanges(const RecordLists& lists, const RecordChanges& changes) {
  return holds(lists.courses, changes.courses) && holds(lists.exams, changes.exams) &&
         holds(lists.topics, changes.topics) && holds(lists.sessions, changes.sessions) &&
         holds(lists.classMeetings, changes.classMeetings) && holds(lists.tasks, changes.tasks);
}

RecordLists withChanges(const RecordLists& lists, const RecordChanges& changes) {
  // Topics keep the order they were added in, which is their id order.
  return RecordLists{applied(lists.courses, changes.courses, byName),
                     applied(lists.exams, changes.exams, byDate),
                     applied(lists.topics, changes.topics, byId),
                     applied(lists.sessions, changes.sessions, byDateThenStart),
                     applied(lists.classMeetings, changes.classMeetings, byWeekdayThenStart),
                     applied(lists.tasks, changes.tasks, byDueAt)};
}

}  // namespace orvane
