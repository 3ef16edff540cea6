#include "i18n/localized_error.h"

#include "models/errors.h"

namespace orvane {
namespace {

// The Spanish name of a kind of record, and whether it is feminine.
struct SpanishNoun {
  const char* noun;
  bool feminine;
};

SpanishNoun spanishNoun(RecordKind kind) {
  switch (kind) {
    case RecordKind::course:
      return {"asignatura", true};
    case RecordKind::topic:
      return {"tema", false};
    case RecordKind::exam:
      return {"examen", false};
    case RecordKind::classMeeting:
      return {"clase", true};
    case RecordKind::session:
      return {"sesión", true};
    case RecordKind::task:
      return {"tarea", true};
  }
  return {"", false};
}

std::string spanishRecordLabel(const InvalidBackupRecordError& error) {
  const SpanishNoun noun = spanishNoun(error.kind());
  if (error.id())
    return std::string(noun.feminine ? "La " : "El ") + noun.noun + " " + std::to_string(*error.id());
  return std::string(noun.feminine ? "La " : "El ") + noun.noun + " número " +
         std::to_string(error.position());
}

// The Spanish form of the errors that say which record or file they are about; empty for the others.
std::string spanishNamedError(const std::exception& error) {
  if (const auto* missing = dynamic_cast<const RecordNotFoundError*>(&error)) {
    const SpanishNoun noun = spanishNoun(missing->kind());
    return std::string(noun.feminine ? "No hay ninguna " : "No hay ningún ") + noun.noun + " con el id " +
           std::to_string(missing->id()) + ".";
  }
  if (const auto* gone = dynamic_cast<const MissingReferenceError*>(&error)) {
    const SpanishNoun noun = spanishNoun(gone->kind());
    return std::string(noun.feminine ? "Esa " : "Ese ") + noun.noun + " ya no existe.";
  }
  if (const auto* exhausted = dynamic_cast<const IdsExhaustedError*>(&error)) {
    const SpanishNoun noun = spanishNoun(exhausted->kind());
    return std::string("No se puede guardar ") + (noun.feminine ? "ninguna " : "ningún ") + noun.noun +
           " más: los ids han llegado a su valor máximo.";
  }
  if (const auto* newer = dynamic_cast<const NewerDatabaseError*>(&error))
    return "Los datos de " + newer->file().string() +
           " los escribió una versión más reciente de Orvane Study. Esta versión no puede usarlos y los ha "
           "dejado sin cambios; actualiza Orvane Study para abrirlos.";
  if (const auto* damaged = dynamic_cast<const DamagedDatabaseError*>(&error))
    return "La base de datos " + damaged->file().string() + " está dañada y no se pudo leer.";
  if (const auto* record = dynamic_cast<const InvalidBackupRecordError*>(&error))
    return spanishRecordLabel(*record) + " de la copia de seguridad no es " +
           (spanishNoun(record->kind()).feminine ? "válida" : "válido") + "; no se importó nada.";
  return "";
}

}  // namespace

std::string localizedErrorOrOwnText(const std::exception& error, std::string_view languageCode) {
  if (languageCode != "es") return error.what();
  std::string named = spanishNamedError(error);
  return named.empty() ? error.what() : named;
}

std::string localizedError(const std::exception& error, std::string_view languageCode) {
  if (languageCode != "es") return error.what();
  if (std::string named = spanishNamedError(error); !named.empty()) return named;
  if (dynamic_cast<const FormatException*>(&error))
    return "Este archivo no es una copia de seguridad válida de Orvane Study. Elige una copia JSON exportada "
           "desde Orvane Study.";
  if (dynamic_cast<const ChangedElsewhereError*>(&error))
    return "Esta asignatura se cambió en otro lugar (una importación o una restauración). No se guardó nada.";
  if (const auto* partial = dynamic_cast<const SettingsNotRestoredError*>(&error))
    return partial->availabilityRestored()
               ? "Se restauraron los datos y la disponibilidad, pero no se pudieron guardar los ajustes del "
                 "planificador; se mantienen los anteriores."
               : "Se restauraron los datos, pero no se pudieron guardar la disponibilidad ni los ajustes del "
                 "planificador; se mantienen los anteriores.";
  return "No se pudo completar la operación. Inténtalo de nuevo.";
}

}  // namespace orvane
