#include "backup/backup_codec.h"

#include <vector>

#include "backup/backup_checks.h"
#include "backup/text_files.h"
#include "models/data_set_id.h"
#include "models/errors.h"

namespace orvane {
namespace {

constexpr const char* kAppMarker = "quessa";
constexpr const char* kNotABackup = "This file is not a Quessa backup.";
constexpr const char* kDamaged = "The backup file is damaged and could not be read.";

template <typename Record>
Json arrayOf(const std::vector<Record>& records) {
  Json array = Json::array();
  for (const Record& record : records) array.push_back(record.toJson());
  return array;
}

// More than any object of the format holds (a record has a dozen members, the file itself as many).
// Parsing keeps each object's members in order by looking each new one up among the others, so a
// bound on them keeps the reading of a file linear in its size.
constexpr std::size_t kMostMembers = 64;

// The id a record element carries, when it carries a readable one.
std::optional<std::int64_t> idOf(const Json& element) {
  try {
    return element.is_object() ? json::optionalId(element, "id") : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

template <typename Record>
std::vector<Record> readArray(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_array()) throw TypeError(std::string("\"") + key + "\" is not a list");
  std::vector<Record> records;
  records.reserve(it->size());
  for (const Json& element : *it) {
    try {
      records.push_back(Record::fromJson(element));
    } catch (const std::exception& error) {
      throw InvalidBackupRecordError(kindOf<Record>, records.size() + 1, idOf(element), error.what());
    }
  }
  return records;
}

template <typename Value>
Value readObjectOr(const Json& object, const char* key, Value fallback) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  return Value::fromJson(*it);
}

void checkVersion(const Json& object) {
  const auto it = object.find("version");
  if (it == object.end() || it->is_null())
    throw FormatException("This backup does not say which version of the backup format it is in.");
  if (!it->is_number_integer())
    throw FormatException("The backup's format version must be a whole number, not " + it->dump() + ".");
  const bool supported = it->is_number_unsigned() ? it->get<std::uint64_t>() <= kBackupFormatVersion
                                                  : it->get<std::int64_t>() <= kBackupFormatVersion;
  if (supported) return;
  throw FormatException("This backup was made by a newer version of the app (backup v" + it->dump() +
                        ", supported up to v4).");
}

// Builds the parsed value as the parser reads it, refusing an object with more members than
// kMostMembers before it grows past them.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(Json& root) : root_(root) {}

  bool null() { return place(nullptr); }
  bool boolean(bool value) { return place(value); }
  bool number_integer(Json::number_integer_t value) { return place(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return place(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return place(value); }
  bool string(Json::string_t& value) { return place(std::move(value)); }
  bool binary(Json::binary_t& value) { return place(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool key(Json::string_t& name) {
    if (++members_.back() > kMostMembers)
      throw FormatException("The file holds an object of more than " + std::to_string(kMostMembers) +
                            " members, which no backup has.");
    slot_ = &(*open_.back())[name];
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // Where a value read now goes: the root, the end of the open array, or the member just named.
  Json* put(Json&& value) {
    if (open_.empty()) return &(root_ = std::move(value));
    Json& container = *open_.back();
    if (container.is_array()) return &container.emplace_back(std::move(value));
    return &(*slot_ = std::move(value));
  }
  bool place(Json&& value) {
    put(std::move(value));
    return true;
  }
  bool open(Json&& container) {
    open_.push_back(put(std::move(container)));
    members_.push_back(0);
    return true;
  }
  bool close() {
    open_.pop_back();
    members_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;  // the containers being read, innermost last
  std::vector<std::size_t> members_;
  Json* slot_ = nullptr;
};

// Parses `text` into a value; a discarded one when it is not JSON.
Json parseBounded(std::string_view text) {
  Json parsed;
  BoundedBuilder builder(parsed);
  if (!Json::sax_parse(text, &builder)) return Json(Json::value_t::discarded);
  return parsed;
}

// An extra member that readers of the format which do not know it pass over; one of another form is
// passed over here too, as the records are whole without it.
std::optional<std::string> readDataSetId(const Json& object) {
  const auto it = object.find("dataSetId");
  if (it == object.end() || !it->is_string() || !isDataSetId(it->get<std::string>())) return std::nullopt;
  return it->get<std::string>();
}

BackupData readContent(const Json& object) {
  BackupData data;
  data.courses = readArray<Course>(object, "courses");
  data.exams = readArray<Exam>(object, "exams");
  data.topics = readArray<Topic>(object, "topics");
  data.sessions = readArray<StudySession>(object, "sessions");
  data.classMeetings = readArray<ClassMeeting>(object, "classMeetings");
  data.tasks = readArray<PlannerTask>(object, "tasks");
  data.availability = readObjectOr(object, "availability", Availability::defaults());
  data.settings = readObjectOr(object, "settings", PlannerSettings::defaults());
  data.dataSetId = readDataSetId(object);
  checkBackupRecords(data);
  data.settings.validate();
  return data;
}

}  // namespace

Json encodeBackupMap(const BackupData& data, LocalDateTime exportedAt) {
  Json map{{"app", kAppMarker},
           {"version", kBackupFormatVersion},
           {"exportedAt", json::date(exportedAt)},
           {"courses", arrayOf(data.courses)},
           {"exams", arrayOf(data.exams)},
           {"topics", arrayOf(data.topics)},
           {"sessions", arrayOf(data.sessions)},
           {"classMeetings", arrayOf(data.classMeetings)},
           {"tasks", arrayOf(data.tasks)},
           {"availability", data.availability.toJson()},
           {"settings", data.settings.toJson()}};
  // Without an id the key is left out rather than written as null; readDataSetId reads both as no
  // id.
  if (data.dataSetId) map["dataSetId"] = *data.dataSetId;
  return map;
}

std::string encodeBackup(const BackupData& data, LocalDateTime exportedAt) {
  // Text read from the database could hold bytes that are not UTF-8; write them as U+FFFD rather than fail.
  return encodeBackupMap(data, exportedAt).dump(2, ' ', false, Json::error_handler_t::replace);
}

BackupData decodeBackup(std::string_view text) {
  Json parsed = parseBounded(text);
  if (parsed.is_discarded()) throw FormatException("The file is not valid JSON.");
  if (!parsed.is_object()) throw FormatException(kNotABackup);
  return decodeBackupMap(parsed);
}

BackupData readBackupFile(const std::filesystem::path& file) {
  return decodeBackup(readTextFile(file, kLargestBackupFile));
}

BackupData decodeBackupMap(const Json& object) {
  const auto app = object.find("app");
  // The type is tested before get(), which would throw the JSON library's own exception on a
  // number or a list, here outside the try block below.
  if (app == object.end() || !app->is_string() || app->get<std::string>() != kAppMarker)
    throw FormatException(kNotABackup);
  checkVersion(object);
  // A FormatException keeps its more precise message, so its handler must stand before the general
  // one. Other errors, such as the TypeError of readArray, become the "damaged" message.
  try {
    return readContent(object);
  } catch (const FormatException&) {
    throw;
  } catch (const std::exception&) {
    throw FormatException(kDamaged);
  }
}

}  // namespace orvane
