#include "models/text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orvane {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceAtBothEnds) {
  EXPECT_EQ(trimmed("  Algebra \t\n"), "Algebra");
  EXPECT_EQ(trimmed("\u00a0\u3000Álgebra lineal\u2003"), "Álgebra lineal");
  EXPECT_EQ(trimmed("a  b"), "a  b");
  EXPECT_EQ(trimmed(" \u00a0 "), "");
}

TEST(Text, BlankMeansOnlyWhiteSpace) {
  EXPECT_TRUE(isBlank(""));
  // U+FEFF counts as white space too.
  EXPECT_TRUE(isBlank(" \t\u00a0\ufeff"));
  EXPECT_FALSE(isBlank(" x "));
  EXPECT_FALSE(isBlank("\xff"));  // malformed bytes are content, not space
}

// Each byte outside a well-formed sequence stands alone as U+FFFD; whole characters stay as they are.
TEST(Text, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Álgebra · “Lab” — 𝔸", "Álgebra · “Lab” — 𝔸"},
      {"cut \xE2\x80", "cut \uFFFD\uFFFD"},  // a sequence cut short
      {"\x9C"
       "class",
       "\uFFFD"
       "class"},                                         // a continuation byte alone
      {"\xC0\xAF", "\uFFFD\uFFFD"},                      // an overlong slash
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(validUtf8(text), valid) << text;
    EXPECT_EQ(isValidUtf8(text), text == valid) << text;
    EXPECT_TRUE(isValidUtf8(validUtf8(text)));
  }
}

}  // namespace
}  // namespace orvane
