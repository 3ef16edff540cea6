#include "host/startup_failure.h"

#include "i18n/language.h"
#include "i18n/localized_error.h"
#include "models/errors.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"

namespace orvane {
namespace {

std::string_view stepText(StartupStep step, std::string_view language) {
  switch (step) {
    case StartupStep::findDataDirectory:
      return pick(language, "there is no place for the data", "no hay lugar para los datos");
    case StartupStep::openDatabase:
      return pick(language, "the database could not be opened", "no se pudo abrir la base de datos");
    case StartupStep::readData:
      return pick(language, "the saved data could not be read", "no se pudieron leer los datos guardados");
  }
  return {};
}

}  // namespace

std::string startupFailureText(StartupStep step, const std::exception& error,
                               const std::filesystem::path& dataDir) {
  const std::string language =
      dataDir.empty()
          ? "en"
          : storedLanguageCode(JsonFilePreferenceStore(dataDir / JsonFilePreferenceStore::kFileName));
  std::string text =
      std::string(pick(language, "Orvane Study could not start: ", "Orvane Study no pudo iniciarse: ")) +
      std::string(stepText(step, language)) + ".\n\n" + localizedErrorOrOwnText(error, language);
  if (dynamic_cast<const DamagedDatabaseError*>(&error))
    text += pick(
        language,
        "\n\nA restore point or a backup can take its place: \"orvane snapshots\" lists the restore points, "
        "\"orvane restore-snapshot NAME --yes\" puts one back, and \"orvane import FILE --yes\" imports a "
        "backup. The damaged file is kept beside the new one.",
        "\n\nUn punto de restauración o una copia de seguridad pueden ocupar su lugar: \"orvane snapshots\" "
        "enumera los puntos de restauración, \"orvane restore-snapshot NOMBRE --yes\" restaura uno y "
        "\"orvane import ARCHIVO --yes\" importa una copia. El archivo dañado se conserva junto al nuevo.");
  if (!dataDir.empty())
    text += std::string(pick(language, "\n\nYour data lives in ", "\n\nTus datos están en ")) +
            dataDir.string() + std::string(pick(language, " and was not changed.", " y no se cambiaron."));
  return text;
}

}  // namespace orvane
