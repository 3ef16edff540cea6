#pragma once
// export-ics and import-ics: the plan to a calendar file, a timetable from one.

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "cli/invocation.h"
#include "i18n/catalogue.h"

namespace orvane {
class AppState;
}

namespace orvane::cli {

// Writes the calendar to the command's file (or standard output); returns the exit status.
int exportCalendarFile(const AppState& state, const Catalogue& texts,
                       const std::filesystem::path& dataDirectory, const ExportCalendarCommand& command);

// Prints the classes found and, with --yes or a "y" answer on `answers`, adds them; returns the exit
// status (1 when the file cannot be read, the course is not found, or the answer is no).
int importCalendarFile(AppState& state, const Catalogue& texts, const ImportCalendarCommand& command,
                       std::istream& answers);

}  // namespace orvane::cli
