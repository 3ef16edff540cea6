#pragma once
// The record enumerations, stored and exported by the names of their values.

#include <string_view>

namespace orvane {

enum class CourseOrigin { created, imported };
enum class SessionType { study, review };
enum class SessionStatus { planned, done, skipped };

std::string_view nameOf(CourseOrigin value);
std::string_view nameOf(SessionType value);
std::string_view nameOf(SessionStatus value);

// Each raises ArgumentError when the name matches no value (names are case-sensitive).
CourseOrigin courseOriginByName(std::string_view name);
SessionType sessionTypeByName(std::string_view name);
SessionStatus sessionStatusByName(std::string_view name);

}  // namespace orvane
