#include "calendar_files/calendar_file_error.h"

#include "i18n/language.h"
#include "i18n/placeholders.h"

namespace orvane {
namespace {

std::string_view sentence(CalendarFileProblem problem, std::string_view languageCode) {
  switch (problem) {
    case CalendarFileProblem::unreadable:
      return pick(languageCode, "{file} could not be read.", "No se pudo leer {file}.");
    case CalendarFileProblem::notARegularFile:
      return pick(languageCode, "{file} is not a regular file, so it was not read.",
                  "{file} no es un archivo normal, así que no se ha leído.");
    case CalendarFileProblem::tooLarge:
      return pick(languageCode, "{file} is larger than 10 MB, too large for a timetable.",
                  "{file} ocupa más de 10 MB, demasiado para un horario.");
    case CalendarFileProblem::empty:
      return pick(languageCode, "{file} is empty.", "{file} está vacío.");
    case CalendarFileProblem::notICalendar:
      return pick(languageCode, "{file} is not an iCalendar (.ics) file.",
                  "{file} no es un archivo iCalendar (.ics).");
    case CalendarFileProblem::damaged:
      return pick(languageCode, "{file} is damaged and could not be read.",
                  "{file} está dañado y no se pudo leer.");
    case CalendarFileProblem::noEvents:
      return pick(languageCode, "{file} holds no events.", "{file} no contiene ningún evento.");
  }
  return {};
}

std::string describe(CalendarFileProblem problem, const std::string& fileName,
                     std::optional<std::int64_t> line, std::string_view languageCode) {
  std::string text = fillPlaceholder(sentence(problem, languageCode), "file", fileName);
  if (!line) return text;
  // Where the parser stopped, inside the sentence: "… could not be read (line 12)."
  text.pop_back();
  return text + fillPlaceholder(pick(languageCode, " (line {line}).", " (línea {line})."), "line",
                                std::to_string(*line));
}

}  // namespace

CalendarFileError::CalendarFileError(CalendarFileProblem problem, std::string fileName,
                                     std::optional<std::int64_t> line, std::string detail)
    : std::runtime_error(describe(problem, fileName, line, "en") + (detail.empty() ? "" : ": " + detail)),
      problem_(problem),
      fileName_(std::move(fileName)),
      line_(line) {}

std::string describeCalendarFileError(const CalendarFileError& error, std::string_view languageCode) {
  return describe(error.problem(), error.fileName(), error.line(), languageCode);
}

}  // namespace orvane
