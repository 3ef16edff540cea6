#pragma once
// The words calendar files carry, in the interface's language.

#include <string_view>

namespace orvane::calendar_texts {

inline constexpr std::string_view kCalendarName = "Orvane Study";
// Between the course and what it is about in an event's title: "Organic Chemistry · Alkenes".
inline constexpr std::string_view kTitleSeparator = " · ";

std::string_view studyCategory(std::string_view languageCode);
std::string_view reviewCategory(std::string_view languageCode);
std::string_view classCategory(std::string_view languageCode);
std::string_view examCategory(std::string_view languageCode);
std::string_view taskCategory(std::string_view languageCode);
std::string_view doneNote(std::string_view languageCode);
// The word that marks an imported event as an exam ("exam", "examen").
std::string_view examWord(std::string_view languageCode);

}  // namespace orvane::calendar_texts
