#pragma once
// The six record lists of the state taken together, and the record changes between two of them:
// what the history keeps of a change, checks before undoing it, and applies to undo it.

#include "state/list_edits.h"
#include "storage/record_changes.h"

namespace orvane {

struct RecordLists {
  RecordList<Course> courses;
  RecordList<Exam> exams;
  RecordList<Topic> topics;
  RecordList<StudySession> sessions;
  RecordList<ClassMeeting> classMeetings;
  RecordList<PlannerTask> tasks;
};

struct RecordChangesBothWays {
  RecordChanges undo;  // turns the records of `to` back into those of `from`
  RecordChanges redo;  // turns the records of `from` into those of `to`
};

// The writes between two states of the records: every record of one that the other lacks or holds
// otherwise, and the ids of the other that it lacks. Lists shared by both cost nothing.
RecordChangesBothWays changesBetween(const RecordLists& from, const RecordLists& to);

// Whether `lists` already hold what `changes` writes: each written record with the same values, and
// none of the removed ids.
bool holdsChanges(const RecordLists& lists, const RecordChanges& changes);

// `lists` with `changes` applied, each changed list in the state's order; the others are shared.
RecordLists withChanges(const RecordLists& lists, const RecordChanges& changes);

}  // namespace orvane
