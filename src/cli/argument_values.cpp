/*
 * Turns the text of command-line values into numbers, days and local times, or raises a UsageError
 * that quotes the text. The two date readers share one template: it checks the layout character by
 * character, then hands the text to the model's parser, so a wrong layout and a date the parser
 * refuses end in the same message. The whole-number reader stands apart and rests on
 * std::from_chars.
 */
#include "cli/argument_values.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>

#include "cli/usage.h"
#include "i18n/catalogue.h"
#include "i18n/placeholders.h"
#include "models/errors.h"

namespace orvane::cli {
namespace {

// True when `text` has the shape of `pattern`, in which 'd' stands for any digit.
bool hasShape(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool matches = pattern[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == pattern[i];
    if (!matches) return false;
  }
  return true;
}

// Text of one of the `shapes` that the date reader accepts too (it also checks that the day exists).
template <typename Read>
auto readDateText(std::string_view text, std::initializer_list<std::string_view> shapes, const char* refusal,
                  const Catalogue& texts, Read read) {
  const bool shaped =
      std::any_of(shapes.begin(), shapes.end(), [&](auto shape) { return hasShape(text, shape); });
  try {
    // 2024-02-30 passes the shape check, so it is the parser's FormatException that refuses it;
    // the empty handler lets both failures reach the throw below.
    if (shaped) return read(text);
  } catch (const FormatException&) {
  }
  throw UsageError(fillPlaceholder(texts.i18n(refusal), "text", text));
}

}  // namespace

std::int64_t readWholeNumber(std::string_view text, std::string_view what, const Catalogue& texts) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so for "12x" it succeeds with 12 and
  // only the comparison of `end` refuses the text. A number beyond 64 bits comes back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw UsageError(fillPlaceholders(texts.i18n("{what} must be a whole number, not '{text}'"),
                                      {{"what", what}, {"text", text}}));
  return value;
}

CalendarDay readDay(std::string_view text, const Catalogue& texts) {
  return readDateText(text, {"dddd-dd-dd"}, N_("'{text}' is not a day of the form YYYY-MM-DD"), texts,
                      parseCalendarDay);
}

LocalDateTime readLocalTime(std::string_view text, const Catalogue& texts) {
  return readDateText(text, {"dddd-dd-ddTdd:dd", "dddd-dd-ddTdd:dd:dd"},
                      N_("'{text}' is not a time of the form YYYY-MM-DDTHH:MM[:SS]"), texts, parseTimestamp);
}

}  // namespace orvane::cli
