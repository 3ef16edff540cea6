#include "state/record_lists.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace orvane {
namespace {

using namespace list_edits;

template <typename Record>
std::unordered_map<std::int64_t, const Record*> byIdIndex(std::span<const Record> records) {
  std::unordered_map<std::int64_t, const Record*> index;
  index.reserve(records.size());
  for (const Record& record : records) index.emplace(record.id, &record);
  return index;
}

// Both ways at once: `redo` turns `from` into `to`, `undo` turns `to` back into `from`.
template <typename Record>
struct BothWays {
  TableChanges<Record> undo;
  TableChanges<Record> redo;

  void sameId(const Record& before, const Record& after) {
    if (before == after) return;
    undo.written.push_back(before);
    redo.written.push_back(after);
  }
};

// Records that keep their place are compared where they lie: a change of one record in a long list
// costs a walk, not an index of every record. Only the stretch between the first and the last place
// that differs is indexed by id.
template <typename Record>
BothWays<Record> tableChanges(const RecordList<Record>& from, const RecordList<Record>& to) {
  BothWays<Record> changes;
  if (from == to) return changes;
  const std::span<const Record> a(*from);
  const std::span<const Record> b(*to);
  std::size_t head = 0;
  for (; head < a.size() && head < b.size() && a[head].id == b[head].id; ++head)
    changes.sameId(a[head], b[head]);
  std::size_t tail = 0;
  const auto fromEnd = [](std::span<const Record> list, std::size_t back) -> const Record& {
    return list[list.size() - 1 - back];
  };
  for (; tail < a.size() - head && tail < b.size() - head && fromEnd(a, tail).id == fromEnd(b, tail).id;
       ++tail)
    changes.sameId(fromEnd(a, tail), fromEnd(b, tail));
  const auto before = a.subspan(head, a.size() - head - tail);
  const auto after = b.subspan(head, b.size() - head - tail);
  const auto beforeIndex = byIdIndex(before);
  const auto afterIndex = byIdIndex(after);
  for (const Record& record : after) {
    const auto found = beforeIndex.find(record.id);
    if (found == beforeIndex.end()) {
      changes.redo.written.push_back(record);
      changes.undo.removed.push_back(record.id);
    } else {
      changes.sameId(*found->second, record);
    }
  }
  for (const Record& record : before) {
    if (afterIndex.contains(record.id)) continue;
    changes.undo.written.push_back(record);
    changes.redo.removed.push_back(record.id);
  }
  return changes;
}

// One walk over the list, looking up only the ids the change names.
template <typename Record>
bool holds(const RecordList<Record>& list, const TableChanges<Record>& changes) {
  if (changes.empty()) return true;
  const auto written = byIdIndex(std::span<const Record>(changes.written));
  const std::unordered_set<std::int64_t> removed(changes.removed.begin(), changes.removed.end());
  std::size_t found = 0;
  for (const Record& record : *list) {
    if (removed.contains(record.id)) return false;
    const auto change = written.find(record.id);
    if (change == written.end()) continue;
    if (!(*change->second == record)) return false;
    ++found;
  }
  return found == written.size();
}

// Without the changed records the list keeps its order, so the written ones, sorted, merge into it.
template <typename Record, typename Less>
RecordList<Record> applied(const RecordList<Record>& list, const TableChanges<Record>& changes, Less less) {
  if (changes.empty()) return list;
  std::unordered_set<std::int64_t> replaced(changes.removed.begin(), changes.removed.end());
  for (const Record& record : changes.written) replaced.insert(record.id);
  const std::vector<Record> kept = without(list, [&](const Record& r) { return replaced.contains(r.id); });
  // Topics restored from a backup keep the backup's order, which may not be theirs.
  if (!std::is_sorted(kept.begin(), kept.end(), less))
    return share(sorted(joined(kept, changes.written), less));
  const std::vector<Record> written = sorted(changes.written, less);
  std::vector<Record> records;
  records.reserve(kept.size() + written.size());
  std::merge(kept.begin(), kept.end(), written.begin(), written.end(), std::back_inserter(records), less);
  return share(std::move(records));
}

}  // namespace

RecordChangesBothWays changesBetween(const RecordLists& from, const RecordLists& to) {
  RecordChangesBothWays changes;
  const auto take = [](auto& undo, auto& redo, auto both) {
    undo = std::move(both.undo);
    redo = std::move(both.redo);
  };
  take(changes.undo.courses, changes.redo.courses, tableChanges(from.courses, to.courses));
  take(changes.undo.exams, changes.redo.exams, tableChanges(from.exams, to.exams));
  take(changes.undo.topics, changes.redo.topics, tableChanges(from.topics, to.topics));
  take(changes.undo.sessions, changes.redo.sessions, tableChanges(from.sessions, to.sessions));
  take(changes.undo.classMeetings, changes.redo.classMeetings,
       tableChanges(from.classMeetings, to.classMeetings));
  take(changes.undo.tasks, changes.redo.tasks, tableChanges(from.tasks, to.tasks));
  return changes;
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
