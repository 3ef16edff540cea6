/*
 * Builds the texts of the two start-up alerts. Both functions read the stored preferences afresh
 * through storedTexts() to choose the language, so they need nothing from a load that failed.
 * startupFailureText() adds its paragraphs in order: the failed step and the reason, the way out
 * of a damaged database, then the folder.
 */
#include "host/startup_failure.h"

#include "i18n/catalogue.h"
#include "i18n/localized_error.h"
#include "i18n/placeholders.h"
#include "models/errors.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"

namespace orvane {
namespace {

// Returns the English source text, only marked by N_; the caller still has to look it up in the
// catalogue.
const char* stepText(StartupStep step) {
  switch (step) {
    case StartupStep::findDataDirectory:
      return N_("there is no place for the data");
    case StartupStep::openDatabase:
      return N_("the database could not be opened");
    case StartupStep::readData:
      return N_("the saved data could not be read");
  }
  // Reached only by a value outside the enum.
  return "";
}

// The texts of the language stored in `dataDir`; English when there is no place for the data.
Catalogue storedTexts(const std::filesystem::path& dataDir) {
  return Catalogue(dataDir.empty() ? "en"
                                   : storedLanguageCode(JsonFilePreferenceStore(
                                         dataDir / JsonFilePreferenceStore::kFileName)));
}

}  // namespace

std::string startupFailureText(StartupStep step, const std::exception& error,
                               const std::filesystem::path& dataDir) {
  const Catalogue texts = storedTexts(dataDir);
  // The step is translated by itself and then put into the translated sentence: in English,
  // openDatabase gives "Orvane Study could not start: the database could not be opened.", then a
  // blank line and the reason.
  std::string text = fillPlaceholder(texts.i18n("Orvane Study could not start: {step}."), "step",
                                     texts.i18n(stepText(step))) +
                     "\n\n" + localizedErrorOrOwnText(error, texts);
  // Goes by the exception's dynamic type, so callers must pass on the caught reference; a
  // std::exception copy would lose this paragraph.
  if (dynamic_cast<const DamagedDatabaseError*>(&error))
    text +=
        "\n\n" + std::string(texts.i18n(
                     "A restore point or a backup can take its place: \"orvane snapshots\" lists the restore "
                     "points, \"orvane restore-snapshot NAME --yes\" puts one back, and \"orvane import FILE "
                     "--yes\" imports a backup. The damaged file is kept beside the new one."));
  if (!dataDir.empty())
    text += "\n\n" + fillPlaceholder(texts.i18n("Your data lives in {folder} and was not changed."), "folder",
                                     dataDir.string());
  return text;
}

std::string silentFirstInstanceText(const std::filesystem::path& dataDir) {
  return fillPlaceholder(storedTexts(dataDir).i18n("Orvane Study is already running on {folder} but is not "
                                                   "answering. Close it (or wait until it has ended), then "
                                                   "start Orvane Study again."),
                         "folder", dataDir.string());
}

}  // namespace orvane
