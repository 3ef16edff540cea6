#include <gtest/gtest.h>

#include "i18n/localized_error.h"
#include "models/errors.h"

namespace orvane {
namespace {

constexpr const char* kInvalidBackup =
    "Este archivo no es una copia de seguridad válida de Orvane Study. Elige una copia JSON exportada desde "
    "Orvane "
    "Study.";
constexpr const char* kGeneral = "No se pudo completar la operación. Inténtalo de nuevo.";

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
  EXPECT_EQ(localizedError(std::bad_alloc(), Catalogue("es")), kGeneral);
}

TEST(LocalizedErrorTest, SpanishSaysWhatHappenedWhenDataChangedElsewhereOrOnlyInPart) {
  EXPECT_EQ(
      localizedError(ChangedElsewhereError(), Catalogue("es")),
      "Esta asignatura se cambió en otro lugar (una importación o una restauración). No se guardó nada.");
  EXPECT_EQ(localizedError(SettingsNotRestoredError(false, "No space left on device"), Catalogue("es")),
            "Se restauraron los datos, pero no se pudieron guardar la disponibilidad ni los ajustes del "
            "planificador; se mantienen los anteriores.");
  EXPECT_EQ(localizedError(SettingsNotRestoredError(true, "No space left on device"), Catalogue("es")),
            "Se restauraron los datos y la disponibilidad, pero no se pudieron guardar los ajustes del "
            "planificador; se mantienen los anteriores.");
}

}  // namespace
}  // namespace orvane
