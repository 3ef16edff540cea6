#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "state/preference_store.h"
#include "storage/file_stamp.h"

namespace orvane {

// Preferences kept as one JSON object in a file, replaced atomically on every write.
// A damaged or unreadable file reads as empty; it stays untouched until the first successful write,
// which first moves it aside to "<name>.damaged". A write starts from the file as another program may
// have left it, so it never takes back that program's values.
class JsonFilePreferenceStore : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit JsonFilePreferenceStore(std::filesystem::path file);

  std::optional<std::string> getString(std::string_view key) const override;
  std::optional<bool> getBool(std::string_view key) const override;
  void setString(std::string_view key, std::string_view value) override;
  void setBool(std::string_view key, bool value) override;
  bool changedOutside() const override;
  void reload() override;

  // True when the file existed but could not be read as a JSON object.
  bool wasDamaged() const { return damaged_; }

 private:
  void write(std::string_view key, nlohmann::ordered_json value);
  void replaceFile(const nlohmann::ordered_json& values);

  std::filesystem::path file_;
  nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
  bool damaged_ = false;
  std::optional<FileStamp> readStamp_;  // the file as last read or written here
};

}  // namespace orvane
