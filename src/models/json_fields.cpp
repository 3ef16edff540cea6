/*
 * Reads typed fields out of JSON objects and writes the values that need a special form. Every
 * keyed read goes through find(), which treats null as missing; the required readers then raise
 * through require(), while the optional ones return nothing. A value that is present but of the
 * wrong type raises in both families, so optional never means lenient about types. Days and
 * timestamps are read as text first and then parsed.
 */
#include "models/json_fields.h"

#include <cmath>
#include <limits>

#include "models/errors.h"

namespace orvane::json {
namespace {

// The pointer refers into `object` and is good only while that object lives unchanged.
const Json* find(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

const Json& require(const Json& object, std::string_view key) {
  const Json* value = find(object, key);
  if (!value) throw TypeError("Missing value for \"" + std::string(key) + "\"");
  return *value;
}

[[noreturn]] void wrongType(std::string_view key, std::string_view expected) {
  throw TypeError("The value of \"" + std::string(key) + "\" is not " + std::string(expected));
}

double toReal(const Json& value, std::string_view key) {
  if (!value.is_number()) wrongType(key, "a number");
  return value.get<double>();
}

std::string toText(const Json& value, std::string_view key) {
  if (!value.is_string()) wrongType(key, "text");
  return value.get<std::string>();
}

}  // namespace

const Json& requireObject(const Json& value, std::string_view record) {
  if (!value.is_object()) throw TypeError("A " + std::string(record) + " must be a JSON object");
  return value;
}

// The library keeps signed, unsigned and real numbers apart, and its parser stores non-negative
// integers as unsigned, so each form needs its own range check. 2.9 gives 2 and -2.9 gives -2. An
// unsigned value above the int64 maximum, a huge real or a NaN falls through to the range error at
// the end.
std::int64_t toInt(const Json& value, std::string_view key) {
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return value.get<std::int64_t>();
  } else if (value.is_number_float()) {
    const double whole = std::trunc(value.get<double>());
    // 2^63 is exact in a double; anything at or past it does not fit.
    if (std::isfinite(whole) && whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)
      return static_cast<std::int64_t>(whole);
  } else {
    wrongType(key, "a number");
  }
  wrongType(key, "a whole number within range");
}

std::int64_t requireInt(const Json& object, std::string_view key) {
  return toInt(require(object, key), key);
}

std::optional<std::int64_t> optionalInt(const Json& object, std::string_view key) {
  const Json* value = find(object, key);
  if (!value) return std::nullopt;
  return toInt(*value, key);
}

// The fraction is tested before toInt(), which would otherwise turn 1.5 into 1 and name a
// different record. A whole real such as 1e300 passes this test and is then refused by toInt() for
// its size.
std::int64_t requireId(const Json& object, std::string_view key) {
  const Json& value = require(object, key);
  if (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>())
    wrongType(key, "a whole number");
  return toInt(value, key);
}

// Only a missing or null id gives nothing; one that is present must meet the same rule as a
// required id.
std::optional<std::int64_t> optionalId(const Json& object, std::string_view key) {
  if (!find(object, key)) return std::nullopt;
  return requireId(object, key);
}

double requireReal(const Json& object, std::string_view key) {
  return toReal(require(object, key), key);
}

std::optional<double> optionalReal(const Json& object, std::string_view key) {
  const Json* value = find(object, key);
  if (!value) return std::nullopt;
  return toReal(*value, key);
}

std::string requireText(const Json& object, std::string_view key) {
  return toText(require(object, key), key);
}

std::optional<std::string> optionalText(const Json& object, std::string_view key) {
  const Json* value = find(object, key);
  if (!value) return std::nullopt;
  return toText(*value, key);
}

std::optional<bool> optionalBool(const Json& object, std::string_view key) {
  const Json* value = find(object, key);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) wrongType(key, "true or false");
  return value->get<bool>();
}

CalendarDay requireDay(const Json& object, std::string_view key) {
  return parseCalendarDay(requireText(object, key));
}

LocalDateTime requireTimestamp(const Json& object, std::string_view key) {
  return parseTimestamp(requireText(object, key));
}

std::optional<LocalDateTime> optionalTimestamp(const Json& object, std::string_view key) {
  const auto text = optionalText(object, key);
  if (!text) return std::nullopt;
  return parseTimestamp(*text);
}

Json date(LocalDateTime value) {
  return Json(toDateText(value));
}

// Writes an explicit null for an absent value, so the key stays in the output and the optional
// readers take it as missing.
Json optional(const std::optional<std::int64_t>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json optional(const std::optional<LocalDateTime>& value) {
  return value ? date(*value) : Json(nullptr);
}

}  // namespace orvane::json
