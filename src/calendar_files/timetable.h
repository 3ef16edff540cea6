#pragma once
// A timetable read from a calendar file: its events, single or recurring, folded into weekly class
// patterns, with what is not a class set apart and said why.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "i18n/catalogue.h"

#include "models/calendar.h"

namespace orvane {

// One weekly class: every occurrence of the file's events at this weekday and local time, with the
// same title and place.
struct ClassPattern {
  std::int64_t weekday = 1;  // 1 = Monday … 7 = Sunday
  std::int64_t startMinute = 0;
  std::int64_t durationMinutes = 0;
  std::string summary;
  std::string location;
  std::string link;
  std::int64_t occurrences = 0;
  CalendarDay firstDay;
  CalendarDay lastDay;
};

// An event whose title holds the exam word: offered as an exam on the day it falls.
struct ExamCandidate {
  std::string summary;
  CalendarDay day;
};

enum class SkipReason {
  allDay,
  longerThanADay,
  crossesMidnight,
  noEnd,  // no DTEND or DURATION, or an end not after the start
  tooFrequent,
  tooManyOccurrences,  // more than a term can hold, or the file's share of them is used up
  dateOutOfRange,      // a start before 1900 or after 2199, or no real date
};

struct SkippedEvent {
  std::string summary;
  std::optional<CalendarDay> day;  // none when the file's date is none that can be told
  SkipReason reason;
};

struct Timetable {
  std::vector<ClassPattern> patterns;  // by weekday, then start
  std::vector<ExamCandidate> exams;    // by day
  std::vector<SkippedEvent> notImported;
  std::vector<std::string> unknownZones;  // time-zone ids read as UTC, for a warning
};

// Reads `file` (refused beyond kLargestCalendarFile). `examWord` marks exams in a title, compared
// without case and accents. Raises CalendarFileError naming the file.
Timetable readTimetable(const std::filesystem::path& file, std::string_view examWord);
// The same for a text already read; `fileName` is what errors name.
Timetable readTimetableText(std::string_view text, const std::string& fileName, std::string_view examWord);

// The reason in the interface's language.
std::string_view skipReasonText(SkipReason reason, const Catalogue& texts);

}  // namespace orvane
