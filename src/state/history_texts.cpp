#include "state/history_texts.h"

#include "i18n/language.h"
#include "i18n/placeholders.h"

namespace orvane {
namespace {

struct KindText {
  ChangeKind kind;
  std::string_view english;
  std::string_view spanish;
};

constexpr KindText kKindTexts[] = {
    {ChangeKind::markedDone, "marked done", "marcada como hecha"},
    {ChangeKind::skipped, "skipped", "omitida"},
    {ChangeKind::moved, "moved", "movida"},
    {ChangeKind::sessionAdded, "session added", "sesión añadida"},
    {ChangeKind::resized, "length changed", "duración cambiada"},
    {ChangeKind::sessionRemoved, "session removed", "sesión eliminada"},
    {ChangeKind::reopened, "back to planned", "vuelta a planificada"},
    {ChangeKind::released, "left to the planner", "dejada al planificador"},
    {ChangeKind::taskAdded, "task added", "tarea añadida"},
    {ChangeKind::taskEdited, "task edited", "tarea editada"},
    {ChangeKind::taskCompleted, "task completed", "tarea completada"},
    {ChangeKind::taskReopened, "task reopened", "tarea reabierta"},
    {ChangeKind::taskDeleted, "task deleted", "tarea eliminada"},
    {ChangeKind::courseSaved, "course saved", "asignatura guardada"},
    {ChangeKind::courseDeleted, "course deleted", "asignatura eliminada"},
    {ChangeKind::timetableImported, "timetable imported", "horario importado"},
    {ChangeKind::planGenerated, "plan generated", "plan generado"},
    {ChangeKind::backupImported, "backup imported", "copia de seguridad importada"},
    {ChangeKind::earlierStateRestored, "earlier state restored", "estado anterior restaurado"},
    {ChangeKind::allDataDeleted, "all data deleted", "todos los datos eliminados"},
};

std::string_view kindText(ChangeKind kind, std::string_view languageCode) {
  for (const KindText& text : kKindTexts)
    if (text.kind == kind) return pick(languageCode, text.english, text.spanish);
  return {};
}

}  // namespace

std::string historyStepMessage(const HistoryStep& step, bool undo, std::string_view languageCode) {
  const auto say = [&](std::string_view undoEnglish, std::string_view undoSpanish,
                       std::string_view redoEnglish, std::string_view redoSpanish) {
    return std::string(undo ? pick(languageCode, undoEnglish, undoSpanish)
                            : pick(languageCode, redoEnglish, redoSpanish));
  };
  switch (step.result) {
    case HistoryStepResult::nothing:
      return say("Nothing to undo.", "No hay nada que deshacer.", "Nothing to redo.",
                 "No hay nada que rehacer.");
    case HistoryStepResult::refused:
      return say("Could not undo: another program changed the same data since.",
                 "No se pudo deshacer: otro programa ha cambiado esos datos desde entonces.",
                 "Could not redo: another program changed the same data since.",
                 "No se pudo rehacer: otro programa ha cambiado esos datos desde entonces.");
    case HistoryStepResult::done:
      break;
  }
  return fillPlaceholder(say("Undone: {what}.", "Deshecho: {what}.", "Redone: {what}.", "Rehecho: {what}."),
                         "what", kindText(*step.kind, languageCode));
}

}  // namespace orvane
