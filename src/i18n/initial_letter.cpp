/*
 * Cuts the first user-perceived character from a text with ICU's character break iterator and
 * upper-cases it by the root locale's rules, so the result does not vary with the system's
 * language.
 */
#include "i18n/initial_letter.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace orvane {

std::string initialLetter(std::string_view text) {
  const icu::UnicodeString whole =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  if (whole.isEmpty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // The length of one code point, used when no break iterator could be made.
  int32_t end = whole.moveIndex32(0, 1);
  if (U_SUCCESS(status)) {
    characters->setText(whole);
    end = characters->following(0);
  }
  std::string initial;
  whole.tempSubString(0, end).toUpper(icu::Locale::getRoot()).toUTF8String(initial);
  return initial;
}

}  // namespace orvane
