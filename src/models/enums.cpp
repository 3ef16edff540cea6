/*
 * Maps the record enumerations to their stored names and back. Both directions of an enumeration
 * read the same table, so the two cannot drift apart.
 */
#include "models/enums.h"

#include "models/errors.h"
#include "models/name_table.h"

namespace orvane {
namespace {

// These texts are the stored form: changing one makes existing data with the old name unreadable.
// The array size must equal the number of pairs, since a spare slot would hold the first enum
// value under an empty name, and empty text would then be accepted.
constexpr NameTable<CourseOrigin, 2> kCourseOrigins{
    {{CourseOrigin::created, "created"}, {CourseOrigin::imported, "imported"}}};
constexpr NameTable<SessionType, 2> kSessionTypes{
    {{SessionType::study, "study"}, {SessionType::review, "review"}}};
constexpr NameTable<SessionStatus, 3> kSessionStatuses{{{SessionStatus::planned, "planned"},
                                                        {SessionStatus::done, "done"},
                                                        {SessionStatus::skipped, "skipped"}}};

template <typename Enum, std::size_t N>
Enum requireValue(const NameTable<Enum, N>& table, std::string_view name) {
  if (const auto value = valueIn(table, name)) return *value;
  throw ArgumentError("name", "No enum value with that name", name);
}

}  // namespace

// A value absent from the table gives an empty name rather than an error.
std::string_view nameOf(CourseOrigin value) {
  return nameIn(kCourseOrigins, value);
}
std::string_view nameOf(SessionType value) {
  return nameIn(kSessionTypes, value);
}
std::string_view nameOf(SessionStatus value) {
  return nameIn(kSessionStatuses, value);
}

CourseOrigin courseOriginByName(std::string_view name) {
  return requireValue(kCourseOrigins, name);
}
SessionType sessionTypeByName(std::string_view name) {
  return requireValue(kSessionTypes, name);
}
SessionStatus sessionStatusByName(std::string_view name) {
  return requireValue(kSessionStatuses, name);
}

}  // namespace orvane
