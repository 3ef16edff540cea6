/*
 * One sentence per problem, looked up in a catalogue and filled with the file's name and, when
 * known, the line. The exception builds its what() from the English catalogue, while
 * describeCalendarFileError builds the text again from the stored problem, name and line in the
 * reader's language.
 */
#include "calendar_files/calendar_file_error.h"

#include "i18n/catalogue.h"
#include "i18n/placeholders.h"

namespace orvane {
namespace {

std::string_view sentence(CalendarFileProblem problem, const Catalogue& texts) {
  switch (problem) {
    case CalendarFileProblem::unreadable:
      return texts.i18n("{file} could not be read.");
    case CalendarFileProblem::notARegularFile:
      return texts.i18n("{file} is not a regular file, so it was not read.");
    case CalendarFileProblem::tooLarge:
      return texts.i18n("{file} is larger than 10 MB, too large for a timetable.");
    case CalendarFileProblem::empty:
      return texts.i18n("{file} is empty.");
    case CalendarFileProblem::notICalendar:
      return texts.i18n("{file} is not an iCalendar (.ics) file.");
    case CalendarFileProblem::damaged:
      return texts.i18n("{file} is damaged and could not be read.");
    case CalendarFileProblem::noEvents:
      return texts.i18n("{file} holds no events.");
  }
  // Reached only by a value outside the enumeration. Without a default case, a compiler can warn
  // when a new problem has no sentence.
  return {};
}

std::string describe(CalendarFileProblem problem, const std::string& fileName,
                     std::optional<std::int64_t> line, const Catalogue& texts) {
  std::string text = fillPlaceholder(sentence(problem, texts), "file", fileName);
  // The line is inserted by dropping the sentence's last byte and adding an ending with its own
  // full stop, so every translation used with a line must end in a one-byte mark.
  if (!line) return text;
  // Where the parser stopped, inside the sentence: "… could not be read (line 12)."
  text.pop_back();
  return text + fillPlaceholder(texts.i18n(" (line {line})."), "line", std::to_string(*line));
}

}  // namespace

// The base class is initialised before the members, so describe still sees `fileName` before it is
// moved. `detail` goes into what() alone and is not stored.
CalendarFileError::CalendarFileError(CalendarFileProblem problem, std::string fileName,
                                     std::optional<std::int64_t> line, std::string detail)
    : std::runtime_error(describe(problem, fileName, line, Catalogue("en")) +
                         (detail.empty() ? "" : ": " + detail)),
      problem_(problem),
      fileName_(std::move(fileName)),
      line_(line) {}

std::string describeCalendarFileError(const CalendarFileError& error, const Catalogue& texts) {
  return describe(error.problem(), error.fileName(), error.line(), texts);
}

}  // namespace orvane
