#pragma once
// The changes made in this program that can be undone and redone, newest last: for each, the writes
// that take it back and those that make it again.

#include <cstddef>
#include <deque>
#include <optional>

#include "models/availability.h"
#include "models/planner_settings.h"
#include "storage/record_changes.h"

namespace orvane {

// What a change did, for the message after undoing or redoing it.
enum class ChangeKind {
  markedDone,
  skipped,
  moved,
  sessionAdded,
  resized,
  sessionRemoved,
  reopened,
  released,
  taskAdded,
  taskEdited,
  taskCompleted,
  taskReopened,
  taskDeleted,
  courseSaved,
  courseDeleted,
  timetableImported,
  planGenerated,
  backupImported,
  earlierStateRestored,
  allDataDeleted,
  calendarChangesReceived,  // what one sync round took in from the calendar
};

// The availability and planner settings, which only a restore changes along with the records.
struct PlanningChoices {
  Availability availability;
  PlannerSettings settings;
};

struct RecordedChange {
  ChangeKind kind;
  RecordChanges undo;  // the records as they were before the change
  RecordChanges redo;  // the records as the change left them
  std::optional<PlanningChoices> choicesBefore;
  std::optional<PlanningChoices> choicesAfter;
};

// What an undo or a redo did.
enum class HistoryStepResult {
  done,     // the change was taken back (or made again)
  nothing,  // there was no change to take back (or to make again)
  refused,  // another program changed the same records since: nothing was written
};

struct HistoryStep {
  HistoryStepResult result;
  std::optional<ChangeKind> kind;  // the change, unless there was none
};

class ChangeHistory {
 public:
  // Changes kept; older ones are forgotten.
  static constexpr std::size_t kCapacity = 100;

  // A new change: the ones undone before it can no longer be redone.
  void push(RecordedChange change);
  const RecordedChange* nextUndo() const;
  const RecordedChange* nextRedo() const;
  // The change of nextUndo was undone / the change of nextRedo was made again.
  void stepBack();
  void stepForward();
  // The change of nextUndo (or nextRedo) can never be taken back cleanly: it is forgotten.
  void dropNextUndo();
  void dropNextRedo();

 private:
  std::deque<RecordedChange> changes_;
  std::size_t done_ = 0;  // changes_[0, done_) are in effect
};

}  // namespace orvane
