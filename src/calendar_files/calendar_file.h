#pragma once
// Calendar files of a data set: the export written where the student wants it, with the revisions
// of its events counted by the stamps kept in the data directory.

#include <filesystem>
#include <string>

#include "calendar_files/calendar_content.h"
#include "models/calendar.h"

namespace orvane {

// The file the live calendar file is written to unless the student picks another.
inline constexpr const char* kLiveCalendarFileName = "orvane-study.ics";

// Where the live calendar file goes: `chosenPath`, or the default file in `dataDirectory`.
std::filesystem::path liveCalendarFile(const std::filesystem::path& dataDirectory,
                                       const std::string& chosenPath);

// The export's text; the stamps in `dataDirectory` (none when it is empty) are updated once it is
// made, when they can be: the text is whole either way, so a data directory that cannot be written
// (read-only, full) keeps the stamps it had and the next export counts from them.
// Several threads may export at once: each reads and writes the stamps in turn.
std::string exportCalendarText(const CalendarContent& content, LocalDateTime now,
                               const std::filesystem::path& dataDirectory);

// The export written to `file` through the one writer of finished files: a failed write leaves the
// earlier file whole and the stamps as they were. Raises StorageError naming the file.
void writeCalendarFile(const CalendarContent& content, LocalDateTime now,
                       const std::filesystem::path& dataDirectory, const std::filesystem::path& file);

}  // namespace orvane
