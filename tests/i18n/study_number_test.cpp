/*
 * Checks that parseStudyNumber reads a plain decimal with either separator, ignoring spaces around
 * it, and gives nullopt for anything else.
 */
#include <gtest/gtest.h>

#include "i18n/study_number.h"

namespace orvane {
namespace {

struct NumberText {
  std::string text;
  std::optional<double> expected;
};

TEST(ParseStudyNumberTest, ReadsDecimalPointsAndCommasAlike) {
  // Grouped digits, exponents, hexadecimal and named values are refused. The 401-digit number lies
  // beyond the range of a double and gives nullopt, not infinity.
  const NumberText cases[] = {
      {"3,75", 3.75},
      {"3.75", 3.75},
      {"  2,5 \t", 2.5},
      {"4", 4.0},
      {"-1,5", -1.5},
      {"+2", 2.0},
      {",5", 0.5},
      {"5,", 5.0},
      {"\u00a07\u00a0", 7.0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1.234,5", std::nullopt},
      {"1 000", std::nullopt},
      {",", std::nullopt},
      {"-", std::nullopt},
      {"1e3", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"--1", std::nullopt},
      {"0x10", std::nullopt},
      {"1" + std::string(400, '0'), std::nullopt},
  };
  for (const NumberText& c : cases) EXPECT_EQ(parseStudyNumber(c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
}  // namespace orvane
