// Undo and redo: the history of the changes made through this state, checked against what other
// programs did since, and written back in one transaction.

#include "models/errors.h"
#include "models/json_fields.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {

RecordLists AppState::recordLists() const {
  // Copies shared pointers, not records; since each change swaps in a new list, this snapshot
  // keeps the old state.
  return RecordLists{courses_, exams_, topics_, sessions_, classMeetings_, tasks_};
}

void AppState::setRecordLists(const RecordLists& lists) {
  courses_ = lists.courses;
  exams_ = lists.exams;
  topics_ = lists.topics;
  sessions_ = lists.sessions;
  classMeetings_ = lists.classMeetings;
  tasks_ = lists.tasks;
}

void AppState::remember(ChangeKind kind, const RecordLists& before) {
  // Inside changeTogether the single changes are not recorded; the outer call compares its own
  // snapshot with the final lists and keeps one step.
  if (changingTogether_) return;
  RecordChangesBothWays changes = changesBetween(before, recordLists());
  if (changes.redo.empty()) return;
  RecordedChange change{kind, std::move(changes.undo), std::move(changes.redo), {}, {}};
  history_.push(std::move(change));
}

void AppState::rememberWholeData(ChangeKind kind, const RecordLists& before, const std::string& dataSetBefore,
                                 const PlanningChoices& choicesBefore) {
  RecordChangesBothWays changes = changesBetween(before, recordLists());
  // Pushed even when no record differs, as the choices or the id may. The choices after the change
  // are read from the members, so the caller must assign those first.
  RecordedChange change{kind, std::move(changes.undo), std::move(changes.redo), choicesBefore,
                        PlanningChoices{availability_, settings_}};
  const std::string dataSetAfter = database_.dataSetId();
  if (dataSetAfter != dataSetBefore) {
    change.undo.dataSetId = dataSetBefore;
    change.redo.dataSetId = dataSetAfter;
  }
  history_.push(std::move(change));
}

void AppState::changeTogether(ChangeKind kind, const std::function<void()>& changes) {
  // A nested call simply joins the outer transaction, which also covers its rollback and its
  // history step.
  if (changingTogether_) return changes();
  const RecordLists before = recordLists();
  changingTogether_ = true;
  try {
    database_.inOneTransaction(changes);
  } catch (...) {
    changingTogether_ = false;
    setRecordLists(before);
    throw;
  }
  // Cleared before the calls below, because remember and notifyListeners return at once while it
  // is set.
  changingTogether_ = false;
  remember(kind, before);
  syncReminders();
  notifyListeners();
}

HistoryStep AppState::undo() {
  return stepHistory(true);
}

HistoryStep AppState::redo() {
  return stepHistory(false);
}

HistoryStep AppState::stepHistory(bool back) {
  const RecordedChange* change = back ? history_.nextUndo() : history_.nextRedo();
  if (!change) return {HistoryStepResult::nothing, std::nullopt};
  // Copied because refusing erases the entry that `change`, `target` and `current` point into.
  const ChangeKind kind = change->kind;
  const RecordChanges& target = back ? change->undo : change->redo;
  // What the records must still look like for the step to be allowed. Undoing a move from minute
  // 540 to 600 expects 600 (redo) and writes 540 (undo).
  const RecordChanges& current = back ? change->redo : change->undo;
  const auto refuse = [&](bool reloaded) {
    if (back)
      history_.dropNextUndo();
    else
      history_.dropNextRedo();
    // Even a refused step has new lists to announce when they were reread.
    if (reloaded) {
      syncReminders();
      notifyListeners();
    }
    return HistoryStep{HistoryStepResult::refused, kind};
  };

  // What another program did is taken in first: the records are compared as they are now.
  const bool reloaded = database_.changedOutside();
  if (reloaded) loadRecords();
  if (!holdsChanges(recordLists(), current)) return refuse(reloaded);
  try {
    database_.writeChanges(target);
  } catch (const ChangedElsewhereError&) {
    // Another program wrote between the comparison and the transaction.
    loadRecords();
    return refuse(true);
  }
  // Memory follows only after the write succeeded, and the cursor moves last, so a database error
  // leaves both as they were.
  setRecordLists(withChanges(recordLists(), target));
  const auto& choices = back ? change->choicesBefore : change->choicesAfter;
  if (choices) setPlanningChoices(*choices);
  if (back)
    history_.stepBack();
  else
    history_.stepForward();
  syncReminders();
  notifyListeners();
  return {HistoryStepResult::done, kind};
}

void AppState::setPlanningChoices(const PlanningChoices& choices) {
  // The records are back by now; a failed preference write leaves the stored choices in effect.
  try {
    storeIfChanged(preference_keys::kAvailability, availability_.toJson(), choices.availability.toJson());
    // Assigned only after its own write: storeIfChanged compares with the member and would skip
    // the write if it already held the new value.
    availability_ = choices.availability;
    storeIfChanged(preference_keys::kPlannerSettings, settings_.toJson(), choices.settings.toJson());
    settings_ = choices.settings;
  } catch (const StorageError&) {
    loadPreferences();
  }
}

}  // namespace orvane
