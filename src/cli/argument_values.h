#pragma once
// Readers of the values a command line carries. Each raises UsageError for text of the wrong shape,
// said in the language of `texts`.

#include <cstdint>
#include <string_view>

#include "models/calendar.h"

namespace orvane {
class Catalogue;
}

namespace orvane::cli {

// A whole number such as 12 or -5; `what` names it in the error.
std::int64_t readWholeNumber(std::string_view text, std::string_view what, const Catalogue& texts);

// YYYY-MM-DD, a real date.
CalendarDay readDay(std::string_view text, const Catalogue& texts);

// YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, local time.
LocalDateTime readLocalTime(std::string_view text, const Catalogue& texts);

}  // namespace orvane::cli
