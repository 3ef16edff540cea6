#pragma once
// The words calendar files carry, in the interface's language.

#include <string_view>
#include "i18n/catalogue.h"

namespace orvane::calendar_texts {

inline constexpr std::string_view kCalendarName = "Orvane Study";
// Between the course and what it is about in an event's title: "Organic Chemistry · Alkenes".
inline constexpr std::string_view kTitleSeparator = " · ";

std::string_view studyCategory(const Catalogue& texts);
std::string_view reviewCategory(const Catalogue& texts);
std::string_view classCategory(const Catalogue& texts);
std::string_view examCategory(const Catalogue& texts);
std::string_view taskCategory(const Catalogue& texts);
std::string_view doneNote(const Catalogue& texts);
// The word that marks an imported event as an exam ("exam", "examen").
std::string_view examWord(const Catalogue& texts);

}  // namespace orvane::calendar_texts
