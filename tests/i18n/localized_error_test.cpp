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
  EXPECT_EQ(localizedError(FormatException("The file is not valid JSON."), "en"),
            "FormatException: The file is not valid JSON.");
  EXPECT_EQ(localizedError(ArgumentError("Course name cannot be empty"), "en"),
            "Invalid argument(s): Course name cannot be empty");
  EXPECT_EQ(localizedError(StorageError("database is locked"), "en"), "database is locked");
}

TEST(LocalizedErrorTest, SpanishHasOneMessageForBadBackupsAndOneForTheRest) {
  EXPECT_EQ(localizedError(FormatException("The file is not valid JSON."), "es"), kInvalidBackup);
  EXPECT_EQ(localizedError(ArgumentError("Course name cannot be empty"), "es"), kGeneral);
  EXPECT_EQ(
      localizedError(RangeError("startMinute", "The session must fit inside the day", 0, 1390, 1391), "es"),
      kGeneral);
  EXPECT_EQ(localizedError(StateError("No element"), "es"), kGeneral);
  EXPECT_EQ(localizedError(std::bad_alloc(), "es"), kGeneral);
}

}  // namespace
}  // namespace orvane
