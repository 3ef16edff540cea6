#pragma once
// Reading and writing the fields of the records' JSON forms.
// A missing key and a null value are alike; a required one missing, or a value of the wrong JSON
// type, raises TypeError. Integer fields take the whole-number part of a real; ids, which name a
// record, must be whole numbers (1.0 names record 1, 1.5 names none).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "models/calendar.h"
#include "models/json_value.h"

namespace orvane {

namespace json {

// Raises TypeError unless `value` is a JSON object; `record` names it in the message.
const Json& requireObject(const Json& value, std::string_view record);

std::int64_t requireInt(const Json& object, std::string_view key);
std::optional<std::int64_t> optionalInt(const Json& object, std::string_view key);
double requireReal(const Json& object, std::string_view key);
std::optional<double> optionalReal(const Json& object, std::string_view key);
std::int64_t requireId(const Json& object, std::string_view key);
std::optional<std::int64_t> optionalId(const Json& object, std::string_view key);
std::string requireText(const Json& object, std::string_view key);
std::optional<std::string> optionalText(const Json& object, std::string_view key);
std::optional<bool> optionalBool(const Json& object, std::string_view key);
CalendarDay requireDay(const Json& object, std::string_view key);
LocalDateTime requireTimestamp(const Json& object, std::string_view key);
std::optional<LocalDateTime> optionalTimestamp(const Json& object, std::string_view key);

// The whole-number part of a JSON number; TypeError when it is not a number or does not fit.
std::int64_t toInt(const Json& number, std::string_view key);

// Writers for the values whose JSON form is not the obvious one.
Json date(LocalDateTime value);
Json optional(const std::optional<std::int64_t>& value);
Json optional(const std::optional<LocalDateTime>& value);

}  // namespace json
}  // namespace orvane
