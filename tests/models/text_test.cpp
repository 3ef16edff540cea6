/*
 * Checks that trimmed and isBlank treat Unicode spaces such as U+00A0 like ASCII ones, while
 * spaces inside the text stay.
 */
#include "models/text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvane
