// Any text given to the date readers either reads or raises FormatException, and a time read
// writes a stored form that reads back to the same time.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "models/calendar.h"
#include "models/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    parseCalendarDay(text);
  } catch (const FormatException&) {
  }
  try {
    const LocalDateTime time = parseTimestamp(text);
    if (parseTimestamp(toDateText(time)) != time) std::abort();
  } catch (const FormatException&) {
  }
  return 0;
}
