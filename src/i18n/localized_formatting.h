#pragma once
// Texts, numbers and dates written the way readers of one language expect them.

#include <memory>
#include <string>
#include <string_view>

#include "i18n/catalogue.h"
#include "models/calendar.h"

namespace orvane {

// Used by one thread at a time: it keeps the date formats it has made, and ICU's formats are not
// shared between threads.
class LocalizedFormatting {
 public:
  // A supported language (i18n/language.h); any other code is a programming error and raises
  // ArgumentError.
  explicit LocalizedFormatting(std::string_view languageCode);
  ~LocalizedFormatting();
  LocalizedFormatting(LocalizedFormatting&&) noexcept;
  LocalizedFormatting& operator=(LocalizedFormatting&&) noexcept;

  const std::string& languageCode() const { return languageCode_; }
  // The language's texts.
  const Catalogue& texts() const { return texts_; }

  // The language's decimal separator and grouping; no decimals for a whole value, else exactly one.
  std::string number(double value) const;

  // `time` in the language's best pattern for a skeleton such as "MMMEd", "yMMMd" or "EEEE".
  std::string date(LocalDateTime time, std::string_view skeleton) const;

  // A time of day as the app shows it: 12-hour with a day period ("4:05 PM", "4:05 p. m."), or
  // 24-hour in English when the desktop asks for a 24-hour clock. Spanish keeps the 12-hour form.
  std::string timeOfDay(int hour, int minute, bool desktopUses24Hour) const;

 private:
  struct Formatters;

  std::string languageCode_;
  Catalogue texts_;
  std::unique_ptr<Formatters> formatters_;
};

}  // namespace orvane
