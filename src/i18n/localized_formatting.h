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
  // The formats of `languageCode` with other texts (the gallery's pseudo-language).
  LocalizedFormatting(std::string_view languageCode, Catalogue texts);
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

  // Whether times of day are written on the 24-hour clock: where the language writes them so (ICU's
  // preferred hour cycle: Spanish, French), or where the desktop asks for a 24-hour clock.
  bool writesTwentyFourHour() const { return twentyFourHour_; }
  // Set once by the window and the reminder agent from the desktop's clock preference.
  void setDesktopUses24Hour(bool uses24Hour);
  bool desktopUses24Hour() const { return desktopUses24Hour_; }

  // The one way a time of day is written: "16:05" on the 24-hour clock, "4:05 PM" on the 12-hour one.
  std::string timeOfDay(int hour, int minute) const;
  // A moment (a day and its time): "Fri, Mar 7, 2025, 4:05 PM".
  std::string moment(LocalDateTime time) const;

 private:
  struct Formatters;

  std::string languageCode_;
  Catalogue texts_;
  bool languageUses24Hour_ = false;
  bool desktopUses24Hour_ = false;
  bool twentyFourHour_ = false;
  std::unique_ptr<Formatters> formatters_;
};

}  // namespace orvane
