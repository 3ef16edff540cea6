#include "calendar_files/calendar_parsing.h"

#include <cstring>
#include <vector>

#include "calendar_files/calendar_file_error.h"
#include "models/text.h"

namespace orvane {
namespace {

// The text handed to libical one physical line at a time; libical joins folded lines and drops the
// line ends itself.
struct LineSource {
  std::string_view text;

  static char* next(char* buffer, std::size_t size, void* data) {
    LineSource& source = *static_cast<LineSource*>(data);
    if (source.text.empty() || size < 2) return nullptr;
    const std::size_t end = source.text.find('\n');
    std::size_t count = end == std::string_view::npos ? source.text.size() : end + 1;
    count = std::min(count, size - 1);
    std::memcpy(buffer, source.text.data(), count);
    buffer[count] = '\0';
    source.text.remove_prefix(count);
    return buffer;
  }
};

// The number (from 1) of the physical line on which each unfolded, non-empty line starts.
std::vector<std::int64_t> lineStarts(std::string_view text) {
  std::vector<std::int64_t> starts;
  std::int64_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const bool continues = line.starts_with(' ') || line.starts_with('\t');
    if (!continues && !isBlank(line)) starts.push_back(number);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return starts;
}

// The physical line of the `index`th unfolded line; a file that begins with a folded line (an
// indented file) has no start of its own to name, so its first line stands for it.
std::int64_t lineNumber(const std::vector<std::int64_t>& starts, std::size_t index) {
  if (starts.empty()) return 1;
  return index < starts.size() ? starts[index] : starts.back();
}

struct ParserFree {
  void operator()(icalparser* parser) const { icalparser_free(parser); }
};

// Deeper than any calendar nests its components (a zone's rules, an event's alarm): libical frees
// nested components by recursion, and some hundred thousand BEGIN lines would overflow the stack.
constexpr int kDeepestNesting = 8;

bool isProperty(const char* line, std::string_view name) {
  return strncasecmp(line, name.data(), name.size()) == 0 &&
         (line[name.size()] == ':' || line[name.size()] == ';');
}

int nestingStep(const char* line) {
  return isProperty(line, "BEGIN") ? 1 : isProperty(line, "END") ? -1 : 0;
}

bool beginsACalendar(const char* line) {
  return strncasecmp(line, "BEGIN:VCALENDAR", 15) == 0 && isBlank(line + 15);
}

}  // namespace

ical::Component parseCalendar(std::string_view text, const std::string& fileName) {
  // Editors on some systems begin a UTF-8 file with a byte-order mark; the standard knows none.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (isBlank(text)) throw CalendarFileError(CalendarFileProblem::empty, fileName);
  icalerror_set_errors_are_fatal(0);
  const std::vector<std::int64_t> starts = lineStarts(text);
  LineSource source{text};
  const std::unique_ptr<icalparser, ParserFree> parser(icalparser_new());
  icalparser_set_gen_data(parser.get(), &source);
  std::size_t index = 0;  // of the unfolded, non-empty line
  int depth = 0;
  while (char* raw = icalparser_get_line(parser.get(), &LineSource::next)) {
    const std::unique_ptr<char, decltype(&std::free)> line(raw, &std::free);
    if (isBlank(line.get())) continue;
    const std::int64_t number = lineNumber(starts, index);
    if (index++ == 0 && !beginsACalendar(line.get()))
      throw CalendarFileError(CalendarFileProblem::notICalendar, fileName);
    if ((depth += nestingStep(line.get())) > kDeepestNesting)
      throw CalendarFileError(CalendarFileProblem::damaged, fileName, number, "components nested too deeply");
    ical::Component calendar(icalparser_add_line(parser.get(), line.get()));
    if (icalparser_get_state(parser.get()) == ICALPARSER_ERROR)
      throw CalendarFileError(CalendarFileProblem::damaged, fileName, number, line.get());
    if (calendar) return calendar;
  }
  // Whatever was begun is never ended: the file was cut short. The parser frees what it began.
  throw CalendarFileError(CalendarFileProblem::damaged, fileName, lineNumber(starts, starts.size()),
                          "ends before END:VCALENDAR");
}

}  // namespace orvane
