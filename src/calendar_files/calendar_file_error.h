#pragma once
// Why a calendar file could not be read, naming the file and, where the parser stopped, the line.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include "i18n/catalogue.h"

namespace orvane {

enum class CalendarFileProblem {
  unreadable,
  notARegularFile,
  tooLarge,
  empty,
  notICalendar,
  damaged,
  noEvents
};

class CalendarFileError : public std::runtime_error {
 public:
  CalendarFileError(CalendarFileProblem problem, std::string fileName,
                    std::optional<std::int64_t> line = std::nullopt, std::string detail = {});

  CalendarFileProblem problem() const { return problem_; }
  const std::string& fileName() const { return fileName_; }
  std::optional<std::int64_t> line() const { return line_; }

 private:
  CalendarFileProblem problem_;
  std::string fileName_;
  std::optional<std::int64_t> line_;
};

// The largest file read: a timetable is a few hundred kilobytes at most, and a file far beyond that
// would hold the window for seconds.
inline constexpr std::uintmax_t kLargestCalendarFile = 10 * 1024 * 1024;

// The error's text in the interface's language ("en" gives what() without the detail).
std::string describeCalendarFileError(const CalendarFileError& error, const Catalogue& texts);

}  // namespace orvane
