#pragma once
// The key-value store of small settings: text and boolean values under text keys.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Absent when the key is missing or holds a value of the other kind.
  virtual std::optional<std::string> getString(std::string_view key) const = 0;
  virtual std::optional<bool> getBool(std::string_view key) const = 0;

  // Raise StorageError when the value could not be kept.
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void setBool(std::string_view key, bool value) = 0;

  // Whether another program changed the stored values since this store last read or wrote them.
  virtual bool changedOutside() const { return false; }
  // Reads the stored values again.
  virtual void reload() {}
};

}  // namespace orvane
