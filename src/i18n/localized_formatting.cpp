/*
 * Writes numbers, dates and times through ICU for one supported language. The constructor checks
 * the code, builds the Formatters that own the ICU objects, and learns from them whether the
 * language prefers the 24-hour clock. A date goes from skeleton to pattern to date format, and
 * patterns and formats are kept in maps for the next call. The const methods fill those maps
 * through the pointer, so being const does not make them fit for concurrent use. ICU failures
 * surface as std::runtime_error.
 */
#include "i18n/localized_formatting.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "i18n/language.h"
#include "models/errors.h"

namespace orvane {
namespace {

// ICU functions do nothing when handed a status that has already failed, so one check after
// several calls reports the first failure. Warnings pass, since U_FAILURE is false for them.
void check(UErrorCode status, std::string_view what) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

// Halves round away from zero, as people round by hand.
icu::number::LocalizedNumberFormatter numberFormatter(const icu::Locale& locale,
                                                      icu::number::Precision precision) {
  return icu::number::NumberFormatter::withLocale(locale).precision(precision).roundingMode(
      UNUM_ROUND_HALFUP);
}

}  // namespace

// Only declared in the header, which keeps ICU's headers out of the files that include it.
struct LocalizedFormatting::Formatters {
  explicit Formatters(const icu::Locale& language)
      : locale(language),
        whole(numberFormatter(language, icu::number::Precision::integer())),
        oneDecimal(numberFormatter(language, icu::number::Precision::fixedFraction(1))) {
    UErrorCode status = U_ZERO_ERROR;
    patterns.reset(icu::DateTimePatternGenerator::createInstance(locale, status));
    check(status, "Date patterns unavailable");
  }

  // A screen writes many dates in a few forms: each skeleton is resolved, and each pattern's format
  // made, once. Making a format costs several times more than writing a date with it.
  const icu::UnicodeString& bestPattern(std::string_view skeleton) {
    // std::less<> lets the map be searched with the string_view itself; a std::string key is made
    // only on a miss.
    auto found = bestPatterns.find(skeleton);
    if (found != bestPatterns.end()) return found->second;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern =
        patterns->getBestPattern(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                     skeleton.data(), static_cast<int32_t>(skeleton.size()))),
                                 status);
    check(status, "Date formatting failed");
    // Only a checked pattern is stored. A std::map does not move its elements, so the returned
    // reference stays valid when more skeletons are added.
    return bestPatterns.emplace(std::string(skeleton), std::move(pattern)).first->second;
  }

  std::string formatWallTime(LocalDateTime time, const icu::UnicodeString& pattern) {
    // Rounding down matters before 1970: one microsecond before the epoch becomes -1 ms, still 31
    // December, where truncation would give 0 and the next day.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
    icu::UnicodeString text;
    formatFor(pattern).format(static_cast<UDate>(milliseconds.count()), text);
    return toUtf8(text);
  }

  // The language's own hour cycle: "H" or "k" in its pattern for a plain hour.
  bool preferredHourIs24() {
    // In an ICU skeleton, "j" asks for the hour in the locale's preferred cycle.
    const icu::UnicodeString& hour = bestPattern("j");
    return hour.indexOf(u'H') >= 0 || hour.indexOf(u'k') >= 0;
  }

  icu::Locale locale;
  icu::number::LocalizedNumberFormatter whole;
  icu::number::LocalizedNumberFormatter oneDecimal;
  std::unique_ptr<icu::DateTimePatternGenerator> patterns;

 private:
  icu::SimpleDateFormat& formatFor(const icu::UnicodeString& pattern) {
    // On a miss this creates an empty slot. The slot is filled only after the new format has
    // passed its check, so after a failure it stays null and the next call tries again.
    std::unique_ptr<icu::SimpleDateFormat>& format =
        formats[std::u16string(pattern.getBuffer(), static_cast<std::size_t>(pattern.length()))];
    if (format) return *format;
    UErrorCode status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    check(status, "Date formatting failed");
    // The wall time is written as it is: read as UTC and shown in UTC, no zone can shift it.
    made->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    format = std::move(made);
    return *format;
  }

  std::map<std::string, icu::UnicodeString, std::less<>> bestPatterns;
  std::map<std::u16string, std::unique_ptr<icu::SimpleDateFormat>> formats;
};

LocalizedFormatting::LocalizedFormatting(std::string_view languageCode)
    : LocalizedFormatting(languageCode, Catalogue(languageCode)) {}

LocalizedFormatting::LocalizedFormatting(std::string_view languageCode, Catalogue texts)
    : languageCode_(languageCode), texts_(std::move(texts)) {
  // Checked before any formatter is made, because ICU accepts unknown locale names and falls back
  // to other data, which would hide a wrong code.
  if (!isSupportedLanguage(languageCode))
    throw ArgumentError("languageCode", "Unsupported locale", languageCode);
  // The member is used because the string_view parameter need not end in a null character.
  formatters_ = std::make_unique<Formatters>(icu::Locale(languageCode_.c_str()));
  languageUses24Hour_ = formatters_->preferredHourIs24();
  twentyFourHour_ = languageUses24Hour_;
}

// Defined here, where Formatters is a complete type, because unique_ptr needs that to delete it.
LocalizedFormatting::~LocalizedFormatting() = default;
LocalizedFormatting::LocalizedFormatting(LocalizedFormatting&&) noexcept = default;
LocalizedFormatting& LocalizedFormatting::operator=(LocalizedFormatting&&) noexcept = default;

std::string LocalizedFormatting::number(double value) const {
  // The choice is made on the value before rounding: in English 3.0 is written "3", but 2.96 takes
  // the one-decimal form and is written "3.0".
  const auto& formatter = std::trunc(value) == value ? formatters_->whole : formatters_->oneDecimal;
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
  check(status, "Number formatting failed");
  return toUtf8(text);
}

std::string LocalizedFormatting::date(LocalDateTime time, std::string_view skeleton) const {
  return formatters_->formatWallTime(time, formatters_->bestPattern(skeleton));
}

void LocalizedFormatting::setDesktopUses24Hour(bool uses24Hour) {
  desktopUses24Hour_ = uses24Hour;
  // The desktop can only add the 24-hour clock; false leaves a language that prefers it unchanged.
  twentyFourHour_ = languageUses24Hour_ || desktopUses24Hour_;
}

std::string LocalizedFormatting::timeOfDay(int hour, int minute) const {
  // The time is set on 1970-01-01, a day that never shows because neither pattern has a date
  // field.
  const auto time = LocalDateTime{} + std::chrono::hours(hour) + std::chrono::minutes(minute);
  // Two-digit hours on the 24-hour clock in every language, as timetables write them.
  return formatters_->formatWallTime(time, twentyFourHour_ ? u"HH:mm" : u"h:mm a");
}

std::string LocalizedFormatting::moment(LocalDateTime time) const {
  // Minute 965 of the day splits into 965 / 60 = 16 and 965 % 60 = 5, so 16:05; seconds are
  // dropped.
  const auto minutes = minuteOfDay(time);
  return date(time, "yMMMEd") + ", " +
         timeOfDay(static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

}  // namespace orvane
