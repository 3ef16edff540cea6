/*
 * Reduces a text to a form in which accents and case no longer matter, by decomposing it, dropping
 * the marks and folding the case.
 */
#include "i18n/text_folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvane {

std::string foldedForMatching(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString decomposed = decompose->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))), status);
  if (U_FAILURE(status))
    decomposed =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  icu::UnicodeString bare;
  // Steps by whole code points, since a character outside the basic plane takes two UTF-16 units.
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    // Decomposed, "é" is "e" followed by a combining accent; only the "e" is kept.
    if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
    i += U16_LENGTH(c);
  }
  std::string folded;
  bare.foldCase().toUTF8String(folded);
  return folded;
}

}  // namespace orvane
