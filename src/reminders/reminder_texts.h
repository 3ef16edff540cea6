#pragma once
// The titles and bodies of the reminders, in the language of `formatting`.

#include <cstdint>
#include <string>
#include <string_view>

#include "i18n/localized_formatting.h"
#include "models/enums.h"

namespace orvane {

std::string sessionReminderTitle(const LocalizedFormatting& formatting, SessionType type,
                                 std::string_view courseName);
std::string sessionReminderBody(const LocalizedFormatting& formatting, std::int64_t durationMinutes,
                                std::int64_t startMinute);
std::string taskReminderTitle(const LocalizedFormatting& formatting, std::string_view taskTitle);
std::string taskReminderBody(const LocalizedFormatting& formatting, LocalDateTime dueAt,
                             std::int64_t minutesBefore);

// A minute of day as the formatting writes a time of day ("09:05", "9:05 AM").
std::string formatTime(const LocalizedFormatting& formatting, std::int64_t minuteOfDay);

// The day by the language's "MMMEd" pattern, " · ", and the time; the day as "7/3" when the date
// cannot be formatted.
std::string formatDue(const LocalizedFormatting& formatting, LocalDateTime moment);

}  // namespace orvane
