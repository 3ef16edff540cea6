#include "models/enums.h"

#include <array>
#include <utility>

#include "models/errors.h"

namespace orvane {
namespace {

template <typename Enum, std::size_t N>
using NameTable = std::array<std::pair<Enum, std::string_view>, N>;

constexpr NameTable<CourseOrigin, 2> kCourseOrigins{{{CourseOrigin::created, "created"},
                                                     {CourseOrigin::imported, "imported"}}};
constexpr NameTable<SessionType, 2> kSessionTypes{{{SessionType::study, "study"}, {SessionType::review, "review"}}};
constexpr NameTable<SessionStatus, 3> kSessionStatuses{{{SessionStatus::planned, "planned"},
                                                        {SessionStatus::done, "done"},
                                                        {SessionStatus::skipped, "skipped"}}};

template <typename Enum, std::size_t N>
std::string_view nameIn(const NameTable<Enum, N>& table, Enum value) {
  for (const auto& [candidate, name] : table)
    if (candidate == value) return name;
  return {};
}

template <typename Enum, std::size_t N>
Enum valueIn(const NameTable<Enum, N>& table, std::string_view name) {
  for (const auto& [value, candidate] : table)
    if (candidate == name) return value;
  throw ArgumentError("name", "No enum value with that name", name);
}

}  // namespace

std::string_view nameOf(CourseOrigin value) { return nameIn(kCourseOrigins, value); }
std::string_view nameOf(SessionType value) { return nameIn(kSessionTypes, value); }
std::string_view nameOf(SessionStatus value) { return nameIn(kSessionStatuses, value); }

CourseOrigin courseOriginByName(std::string_view name) { return valueIn(kCourseOrigins, name); }
SessionType sessionTypeByName(std::string_view name) { return valueIn(kSessionTypes, name); }
SessionStatus sessionStatusByName(std::string_view name) { return valueIn(kSessionStatuses, name); }

}  // namespace orvane
