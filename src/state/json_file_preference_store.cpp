#include "state/json_file_preference_store.h"

#include <fstream>
#include <sstream>

#include "backup/text_files.h"
#include "models/errors.h"
#include "models/json_value.h"
#include "storage/private_files.h"

namespace orvane {
namespace {

[[noreturn]] void failWrite(const std::filesystem::path& file, const std::string& reason) {
  throw StorageError("Could not save the preferences to " + file.string() + ": " + reason);
}

}  // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  keepPrivate(file_);  // one written by an earlier build under a looser umask
  reload();
}

void JsonFilePreferenceStore::reload() {
  // Stamped before reading: a change made meanwhile is then seen as one more change, never missed.
  readStamp_ = stampOf(file_);
  values_ = Json::object();
  damaged_ = false;
  std::error_code error;
  // A missing file is a normal first start: the values stay empty and the store is not marked as
  // damaged.
  if (!std::filesystem::exists(file_, error)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so counts as
  // damage below. An empty file ends the same way.
  const Json parsed = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (in.bad() || !in.is_open() || !parsed.is_object()) {
    damaged_ = true;
    return;
  }
  values_ = parsed;
}

bool JsonFilePreferenceStore::changedOutside() const {
  return stampOf(file_) != readStamp_;
}

std::optional<std::string> JsonFilePreferenceStore::getString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<bool> JsonFilePreferenceStore::getBool(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

void JsonFilePreferenceStore::setString(std::string_view key, std::string_view value) {
  write(key, Json(std::string(value)));
}

void JsonFilePreferenceStore::setBool(std::string_view key, bool value) {
  write(key, Json(value));
}

void JsonFilePreferenceStore::write(std::string_view key, Json value) {
  if (changedOutside()) reload();
  Json next = values_;
  next[std::string(key)] = std::move(value);
  replaceFile(next);
  values_ = std::move(next);
}

void JsonFilePreferenceStore::replaceFile(const Json& values) {
  if (damaged_) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    std::error_code moveError, ignored;
    std::filesystem::rename(file_, aside, moveError);
    // A damaged file that vanished meanwhile needs no keeping; one that stayed must not be lost.
    if (moveError && std::filesystem::exists(file_, ignored))
      failWrite(file_, "the damaged file could not be moved aside: " + moveError.message());
    damaged_ = false;
  }
  // A temporary file of its own for each write, so that two programs saving at once never mix theirs.
  writeTextFile(file_, values.dump(2) + "\n");
  readStamp_ = stampOf(file_);
}

}  // namespace orvane
