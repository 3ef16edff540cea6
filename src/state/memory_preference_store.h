/*
 * Backs both kinds of preference with one map, so a key holds either text or a boolean at a time.
 */
#pragma once

#include <map>
#include <variant>

#include "state/preference_store.h"

namespace orvane {

// Keeps preferences in memory only (tests).
class MemoryPreferenceStore : public PreferenceStore {
 public:
  std::optional<std::string> getString(std::string_view key) const override;
  std::optional<bool> getBool(std::string_view key) const override;
  void setString(std::string_view key, std::string_view value) override;
  void setBool(std::string_view key, bool value) override;

 private:
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::variant<std::string, bool>, std::less<>> values_;
};

}  // namespace orvane
