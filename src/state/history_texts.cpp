/*
 * Turns the outcome of an undo or redo into one sentence in the user's language.
 * historyStepMessage chooses the sentence by the step's result and direction. For a step that was
 * done it also fills {what} with the phrase kindText finds for the kind of change, so undoing a
 * move reads "Undone: moved."
 */
#include "state/history_texts.h"

#include "i18n/catalogue.h"
#include "i18n/placeholders.h"

namespace orvane {
namespace {

struct KindText {
  ChangeKind kind;
  const char* english;  // looked up in the catalogue
};

// The phrases stay in English here because the table is built at compile time, while the catalogue
// is only known at run time; kindText translates on each lookup.
constexpr KindText kKindTexts[] = {
    {ChangeKind::markedDone, N_("marked done")},
    {ChangeKind::skipped, N_("skipped")},
    {ChangeKind::moved, N_("moved")},
    {ChangeKind::sessionAdded, N_("session added")},
    {ChangeKind::resized, N_("length changed")},
    {ChangeKind::sessionRemoved, N_("session removed")},
    {ChangeKind::reopened, N_("back to planned")},
    {ChangeKind::released, N_("left to the planner")},
    {ChangeKind::taskAdded, N_("task added")},
    {ChangeKind::taskEdited, N_("task edited")},
    {ChangeKind::taskCompleted, N_("task completed")},
    {ChangeKind::taskReopened, N_("task reopened")},
    {ChangeKind::taskDeleted, N_("task deleted")},
    {ChangeKind::courseSaved, N_("course saved")},
    {ChangeKind::courseDeleted, N_("course deleted")},
    {ChangeKind::timetableImported, N_("timetable imported")},
    {ChangeKind::planGenerated, N_("plan generated")},
    {ChangeKind::backupImported, N_("backup imported")},
    {ChangeKind::earlierStateRestored, N_("earlier state restored")},
    {ChangeKind::allDataDeleted, N_("all data deleted")},
    {ChangeKind::calendarChangesReceived, N_("changes from the calendar")},
};

// A kind without a row gives an empty text, so a new ChangeKind needs a row above before its
// message can name the change.
std::string_view kindText(ChangeKind kind, const Catalogue& texts) {
  for (const KindText& text : kKindTexts)
    if (text.kind == kind) return texts.i18n(text.english);
  return {};
}

}  // namespace

std::string historyStepMessage(const HistoryStep& step, bool undo, const Catalogue& texts) {
  switch (step.result) {
    case HistoryStepResult::nothing:
      return std::string(undo ? texts.i18n("Nothing to undo.") : texts.i18n("Nothing to redo."));
    case HistoryStepResult::refused:
      return std::string(undo ? texts.i18n("Could not undo: another program changed the same data since.")
                              : texts.i18n("Could not redo: another program changed the same data since."));
    case HistoryStepResult::done:
      break;
  }
  // The kind is read only here, so a step whose result is done must carry one; the other two
  // results return before it is needed.
  return fillPlaceholder(undo ? texts.i18n("Undone: {what}.") : texts.i18n("Redone: {what}."), "what",
                         kindText(*step.kind, texts));
}

}  // namespace orvane
