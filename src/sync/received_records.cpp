#include "sync/received_records.h"

#include <algorithm>

#include "i18n/catalogue.h"
#include "models/errors.h"
#include "models/text.h"

namespace orvane {
namespace {

using std::chrono::floor;
using std::chrono::minutes;

constexpr std::int64_t kShortestSession = 15;
constexpr std::int64_t kLongestSession = 240;

// Times compared to the minute: a phone may keep the seconds that a session never has.
LocalDateTime toMinute(LocalDateTime time) {
  return floor<minutes>(time);
}

std::optional<LocalDateTime> toMinute(std::optional<LocalDateTime> time) {
  if (!time) return std::nullopt;
  return toMinute(*time);
}

std::string shownTime(LocalDateTime time) {
  std::string text = toDateText(time).substr(0, 16);
  text[10] = ' ';
  return text;
}

template <typename Find>
auto findIn(const auto& list, Find matches) -> decltype(&*list->begin()) {
  const auto found = std::find_if(list->begin(), list->end(), matches);
  return found == list->end() ? nullptr : &*found;
}

// A field both sides may change: the server's value is taken when only the server changed it.
// Returns the server's value when both changed it to different values, for the caller to keep.
template <typename Value>
std::optional<Value> merged(Value& here, const Value& there, const Value& base) {
  if (there == base || there == here) return std::nullopt;
  if (here == base) {
    here = there;
    return std::nullopt;
  }
  return there;
}

}  // namespace

bool sameMeaning(const ReceivedEntry& a, const ReceivedEntry& b) {
  return a.todo == b.todo && toMinute(a.start) == toMinute(b.start) && a.minutes == b.minutes &&
         a.allDay == b.allDay && a.recurring == b.recurring && a.summary == b.summary &&
         a.description == b.description && a.completed == b.completed;
}

void ReceivedRecords::note(ReceivedNoteReason reason, const std::string& what, std::string detail) {
  report_.notes.push_back(ReceivedNote{reason, what, std::move(detail)});
}

void ReceivedRecords::sessionChanged(std::int64_t id, const ReceivedEntry& entry,
                                     const std::optional<ReceivedEntry>& base) {
  const StudySession* session = findIn(state_.sessions(), [id](const StudySession& s) { return s.id == id; });
  // A done session's event is history: the next send puts it back as it was.
  if (!session || session->status != SessionStatus::planned) return;
  const LocalDateTime here = LocalDateTime{session->date} + minutes{session->startMinute};
  const std::int64_t lengthHere = session->durationMinutes;
  const LocalDateTime baseStart = base && base->start ? toMinute(*base->start) : here;
  const std::int64_t baseLength = base ? base->minutes : lengthHere;
  const LocalDateTime there = toMinute(*entry.start);
  if (entry.recurring) return note(ReceivedNoteReason::repeating, entry.summary);
  if (there == baseStart && entry.minutes == baseLength && !entry.allDay) return;
  if (entry.allDay || entry.minutes < kShortestSession || entry.minutes > kLongestSession)
    return note(ReceivedNoteReason::outOfRange, entry.summary);
  // Each of the two fields takes the phone's value unless it was changed here too.
  LocalDateTime start = here;
  if (there != baseStart && here == baseStart)
    start = there;
  else if (there != baseStart && here != there)
    note(ReceivedNoteReason::movedOnBoth, entry.summary, shownTime(there));
  std::int64_t length = lengthHere;
  if (entry.minutes != baseLength && lengthHere == baseLength)
    length = entry.minutes;
  else if (entry.minutes != baseLength && lengthHere != entry.minutes)
    note(ReceivedNoteReason::resizedOnBoth, entry.summary, std::to_string(entry.minutes));
  if (start == here && length == lengthHere) return;
  const std::int64_t minute = minuteOfDay(start);
  if (minute + length > kMinutesPerDay) return note(ReceivedNoteReason::pastMidnight, entry.summary);
  const LocalDateTime now = toMinute(state_.now());
  if ((start != here && start < now) || start + minutes{length} < now)
    return note(ReceivedNoteReason::intoThePast, entry.summary);
  // Shorter first, then moved, then longer: each step on its own fits the day.
  if (length < lengthHere) state_.resizeSession(id, length);
  if (start != here) {
    state_.moveSession(id, LocalDateTime{dateOnly(start)}, minute);
    report_.count(ReceivedKind::sessionMoved);
  }
  if (length > lengthHere) state_.resizeSession(id, length);
  if (length != lengthHere) report_.count(ReceivedKind::sessionResized);
}

void ReceivedRecords::taskChanged(std::int64_t id, const ReceivedEntry& entry,
                                  const std::optional<ReceivedEntry>& base) {
  const PlannerTask* found = findIn(state_.tasks(), [id](const PlannerTask& t) { return t.id == id; });
  // Deleted here and edited there: the edit keeps it, as a task of its own.
  if (!found) {
    if (!base || !sameMeaning(*base, entry)) todoAdded(entry);
    return;
  }
  // A copy: the state replaces its list of tasks, and `found` with it, when the task is written.
  const PlannerTask before = *found;
  PlannerTask task = before;
  const Catalogue texts(state_.languageCode());
  std::string kept;
  const auto keep = [&](std::string_view label, const std::string& value) {
    kept += "\n\n" + std::string(label) + value;
  };
  if (!isBlank(entry.summary))
    if (auto theirs = merged(task.title, entry.summary, base ? base->summary : before.title))
      keep(texts.i18n("Title on the phone: "), *theirs);
  if (auto theirs = merged(task.notes, entry.description, base ? base->description : before.notes))
    keep(texts.i18n("Notes on the phone: "), *theirs);
  if (entry.start) {
    LocalDateTime due = toMinute(task.dueAt);
    const LocalDateTime baseDue = base && base->start ? toMinute(*base->start) : due;
    if (auto theirs = merged(due, toMinute(*entry.start), baseDue))
      keep(texts.i18n("Due on the phone: "), shownTime(*theirs));
    if (due != toMinute(task.dueAt)) task.dueAt = due;
  }
  bool done = task.completedAt.has_value();
  merged(done, entry.completed, base ? base->completed : done);
  if (done != task.completedAt.has_value())
    task.completedAt = done ? std::optional(entry.completedAt.value_or(state_.now())) : std::nullopt;
  task.notes += kept;
  if (task.title == before.title && task.notes == before.notes && task.dueAt == before.dueAt &&
      task.completedAt == before.completedAt)
    return;
  state_.updateTask(task);
  report_.count(task.completedAt == before.completedAt ? ReceivedKind::taskChanged
                : done                                 ? ReceivedKind::taskDone
                                                       : ReceivedKind::taskReopened);
}

bool ReceivedRecords::todoAdded(const ReceivedEntry& entry) {
  if (isBlank(entry.summary)) {
    note(ReceivedNoteReason::noTitle, {});
    return false;
  }
  PlannerTask task;
  task.title = entry.summary;
  task.notes = entry.description;
  // A to-do without a due time is due at the end of the day it came.
  task.dueAt =
      entry.start ? toMinute(*entry.start) : LocalDateTime{state_.today()} + minutes{kMinutesPerDay - 1};
  if (entry.completed) task.completedAt = entry.completedAt.value_or(state_.now());
  state_.addTask(task);
  report_.count(ReceivedKind::taskAdded);
  return true;
}

void ReceivedRecords::sessionDeleted(std::int64_t id, bool changedHere) {
  const StudySession* session = findIn(state_.sessions(), [id](const StudySession& s) { return s.id == id; });
  if (!session || session->status != SessionStatus::planned || changedHere) return;
  state_.markSkipped(id);
  report_.count(ReceivedKind::sessionSkipped);
}

void ReceivedRecords::taskDeleted(std::int64_t id, bool changedHere) {
  if (changedHere || !findIn(state_.tasks(), [id](const PlannerTask& t) { return t.id == id; })) return;
  state_.deleteTask(id);
  report_.count(ReceivedKind::taskDeleted);
}

}  // namespace orvane
