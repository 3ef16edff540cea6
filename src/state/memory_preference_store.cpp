/*
 * Looks values up by key and returns one when it has the requested type. A set replaces whatever
 * the key held, even a value of the other type: after setBool on a key that held text, getString
 * gives nullopt for it.
 */
#include "state/memory_preference_store.h"

namespace orvane {

std::optional<std::string> MemoryPreferenceStore::getString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

std::optional<bool> MemoryPreferenceStore::getBool(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<bool>(it->second)) return std::nullopt;
  return std::get<bool>(it->second);
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::setBool(std::string_view key, bool value) {
  values_.insert_or_assign(std::string(key), value);
}

}  // namespace orvane
