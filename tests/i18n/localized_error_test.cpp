/*
 * Checks which text a user gets for an error. In English it is the error's own text; in Spanish
 * the type of the error selects a sentence, filled with details such as an id, a path or a kind of
 * record where the type carries them. Types without a sentence of their own share a general
 * message, so the English details do not leak into a Spanish text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "i18n/localized_error.h"
#include "models/errors.h"

namespace orvane {
namespace {

constexpr const char* kInvalidBackup =
    "Este archivo no es una copia de seguridad válida de Orvane Study. Elige una copia JSON exportada desde "
    "Orvane "
    "Study.";
// Expected for errors that have no Spanish sentence of their own, whatever their text says.
constexpr const char* kGeneral = "No se pudo completar la operación. Inténtalo de nuevo.";

// The prefixes belong to the error types: a FormatException and an ArgumentError put one before
// their message, a StorageError does not.
TEST(LocalizedErrorTest, EnglishShowsTheErrorsOwnText) {
  EXPECT_EQ(localizedError(FormatException("The file is not valid JSON."), Catalogue("en")),
            "FormatException: The file is not valid JSON.");
  EXPECT_EQ(localizedError(ArgumentError("Course name cannot be empty"), Catalogue("en")),
            "Invalid argument(s): Course name cannot be empty");
  EXPECT_EQ(localizedError(StorageError("database is locked"), Catalogue("en")), "database is locked");
}

TEST(LocalizedErrorTest, SpanishHasOneMessageForBadBackupsAndOneForTheRest) {
  EXPECT_EQ(localizedError(FormatException("The file is not valid JSON."), Catalogue("es")), kInvalidBackup);
  EXPECT_EQ(localizedError(ArgumentError("Course name cannot be empty"), Catalogue("es")), kGeneral);
  EXPECT_EQ(localizedError(RangeError("startMinute", "The session must fit inside the day", 0, 1390, 1391),
                           Catalogue("es")),
            kGeneral);
  EXPECT_EQ(localizedError(StateError("No element"), Catalogue("es")), kGeneral);
  // An exception of the standard library gets the general message as well.
  EXPECT_EQ(localizedError(std::bad_alloc(), Catalogue("es")), kGeneral);
}

TEST(LocalizedErrorTest, SpanishSaysWhatHappenedWhenDataChangedElsewhereOrOnlyInPart) {
  EXPECT_EQ(
      localizedError(ChangedElsewhereError(), Catalogue("es")),
      "Esta asignatura se cambió en otro lugar (una importación o una restauración). No se guardó nada.");
  // The flag tells whether the availability was already restored when saving failed. With false
  // the sentence names both the availability and the planner settings as kept from before; with
  // true only the planner settings. The system's reason is left out of the Spanish text in both
  // cases.
  EXPECT_EQ(localizedError(SettingsNotRestoredError(false, "No space left on device"), Catalogue("es")),
            "Se restauraron los datos, pero no se pudieron guardar la disponibilidad ni los ajustes del "
            "planificador; se mantienen los anteriores.");
  EXPECT_EQ(localizedError(SettingsNotRestoredError(true, "No space left on device"), Catalogue("es")),
            "Se restauraron los datos y la disponibilidad, pero no se pudieron guardar los ajustes del "
            "planificador; se mantienen los anteriores.");
}

TEST(LocalizedErrorTest, SpanishNamesTheRecordOrFileAnErrorIsAbout) {
  // Pointers to the base class let one table hold different error types, so the sentence has to be
  // found from the actual type at run time. An invalid backup record is named by its id if it has
  // one: position 4 with id 12 gives "La sesión 12". Without an id its position is used, as in "El
  // examen número 2". The articles and endings follow the gender of each kind of record.
  const std::pair<std::shared_ptr<const AppError>, const char*> cases[] = {
      {std::make_shared<RecordNotFoundError>(RecordKind::session, 12), "No hay ninguna sesión con el id 12."},
      {std::make_shared<RecordNotFoundError>(RecordKind::topic, 3), "No hay ningún tema con el id 3."},
      {std::make_shared<MissingReferenceError>(RecordKind::course), "Esa asignatura ya no existe."},
      {std::make_shared<MissingReferenceError>(RecordKind::topic), "Ese tema ya no existe."},
      {std::make_shared<IdsExhaustedError>(RecordKind::session),
       "No se puede guardar ninguna sesión más: los ids han llegado a su valor máximo."},
      {std::make_shared<NewerDatabaseError>("/data/quessa.db"),
       "Los datos de /data/quessa.db los escribió una versión más reciente de Orvane Study. Esta versión no "
       "puede usarlos y los ha dejado sin cambios; actualiza Orvane Study para abrirlos."},
      {std::make_shared<DamagedDatabaseError>("/data/quessa.db", "file is not a database"),
       "La base de datos /data/quessa.db está dañada y no se pudo leer."},
      {std::make_shared<InvalidBackupRecordError>(RecordKind::session, 4, 12, "RangeError"),
       "La sesión 12 de la copia de seguridad no es válida; no se importó nada."},
      {std::make_shared<InvalidBackupRecordError>(RecordKind::exam, 2, std::nullopt, "TypeError"),
       "El examen número 2 de la copia de seguridad no es válido; no se importó nada."},
  };
  for (const auto& [error, spanish] : cases) {
    EXPECT_EQ(localizedError(*error, Catalogue("es")), spanish);
    // The English side needs no column of its own, because it must equal what the error itself
    // reports.
    EXPECT_EQ(localizedError(*error, Catalogue("en")), error->what());
  }
}

}  // namespace
}  // namespace orvane
