/*
 * Trims, checks and repairs UTF-8 text, all by way of decodeAt(), which reads one character or
 * reports a malformed one. The white space scans stop at malformed bytes, so trimming keeps those.
 * Steps follow the decoded byte length, so a multi-byte character is never cut in half.
 */
#include "models/text.h"

#include <cstdint>
#include <optional>

namespace orvane {
namespace {

// White space as Unicode defines it, plus the byte-order mark, so a name of no-break spaces is blank too.
bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

struct CodePoint {
  char32_t value;
  std::size_t length;
};

// Decodes the UTF-8 sequence starting at `pos`; nullopt for a malformed one (never white space): cut
// short, overlong, a surrogate or beyond U+10FFFF.
std::optional<CodePoint> decodeAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The lead byte's top bits give the length; a continuation byte, or 0xF8 and above, gives 0.
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || pos + length > text.size()) return std::nullopt;
  // Keeps the lead byte's own value bits: for C3 A9 the mask is 0x1F, leaving 3, and the loop
  // makes 3 * 64 + 0x29 = 0xE9.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length: C0 80 decodes to 0, below 0x80, so it is refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
    return std::nullopt;
  return CodePoint{value, length};
}

std::size_t leadingWhiteSpace(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto cp = decodeAt(text, pos);
    if (!cp || !isWhiteSpace(cp->value)) break;
    pos += cp->length;
  }
  return pos;
}

std::size_t trailingWhiteSpace(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const auto cp = decodeAt(text, start);
    // A character ending short of `end` has stray continuation bytes after it, which stop the
    // scan.
    if (!cp || start + cp->length != end || !isWhiteSpace(cp->value)) break;
    end = start;
  }
  return text.size() - end;
}

}  // namespace

std::string trimmed(std::string_view text) {
  const std::size_t front = leadingWhiteSpace(text);
  // Past this check some character or malformed byte stops both scans, so their counts cannot
  // overlap and the length below cannot wrap.
  if (front == text.size()) return {};
  return std::string(text.substr(front, text.size() - front - trailingWhiteSpace(text)));
}

bool isBlank(std::string_view text) {
  return leadingWhiteSpace(text) == text.size();
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto cp = decodeAt(text, pos);
    if (!cp) return false;
    pos += cp->length;
  }
  return true;
}

std::string validUtf8(std::string_view text) {
  if (isValidUtf8(text)) return std::string(text);
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto cp = decodeAt(text, pos);
    valid.append(cp ? text.substr(pos, cp->length) : std::string_view("\xEF\xBF\xBD"));
    // Malformed input is passed one byte at a time: E2 82 before an "A" becomes two U+FFFD, and
    // the "A" is kept.
    pos += cp ? cp->length : 1;
  }
  return valid;
}

}  // namespace orvane
