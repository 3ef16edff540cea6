/*
 * Picks the language code for command-line messages from --lang, then the preference file, then
 * English; main calls it outside its try blocks, so a failed lookup of the default directory is
 * caught here.
 */
#include "cli/message_language.h"

#include <optional>

#include "i18n/language.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/data_directory.h"

namespace orvane::cli {
namespace {

std::optional<std::string_view> valueOf(std::span<const std::string_view> arguments,
                                        std::string_view option) {
  // The first match wins, and an option standing last has no value: {"--lang"} gives nullopt.
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == option) return arguments[i + 1];
  return std::nullopt;
}

}  // namespace

std::string messageLanguage(std::span<const std::string_view> arguments) {
  if (const auto code = valueOf(arguments, "--lang"); code && isSupportedLanguage(*code))
    return std::string(*code);
  std::filesystem::path directory;
  if (const auto named = valueOf(arguments, "--data-dir"); named && !named->empty()) {
    directory = *named;
  } else {
    try {
      directory = defaultDataDirectory();
    } catch (const std::exception&) {
      return "en";  // no place for the data: the command that needs it says so
    }
  }
  const std::filesystem::path file = directory / JsonFilePreferenceStore::kFileName;
  // The error_code overload turns a failed check into false, which ends in English and not in an
  // exception.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "en";
  return storedLanguageCode(JsonFilePreferenceStore(file));
}

}  // namespace orvane::cli
