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

// Parses `text`, refusing an object with more members than kMostMembers.
Json parseBounded(std::string_view text) {
  std::vector<std::size_t> members;  // of each object open at this point, innermost last
  const auto count = [&members](int, Json::parse_event_t event, Json&) {
    if (event == Json::parse_event_t::object_start) members.push_back(0);
    if (event == Json::parse_event_t::object_end) members.pop_back();
    if (event == Json::parse_event_t::key && ++members.back() > kMostMembers)
      throw FormatException("The file holds an object of more than " + std::to_string(kMostMembers) +
                            " members, which no backup has.");
    return true;
  };
  return Json::parse(text, count, /*allow_exceptions=*/false);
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
  if (app == object.end() || !app->is_string() || app->get<std::string>() != kAppMarker)
    throw FormatException(kNotABackup);
  checkVersion(object);
  try {
    return readContent(object);
  } catch (const FormatException&) {
    throw;
  } catch (const std::exception&) {
    throw FormatException(kDamaged);
  }
}

}  // namespace orvane
