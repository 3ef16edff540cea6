#include <gtest/gtest.h>

#include "i18n/localized_formatting.h"
#include "models/errors.h"

namespace orvane {
namespace {

using namespace std::chrono;

struct NumberCase {
  double value;
  std::string english;
  std::string spanish;
};

TEST(LocalizedFormattingTest, NumbersHaveNoDecimalsWhenWholeAndOneOtherwise) {
  const LocalizedFormatting en("en");
  const LocalizedFormatting es("es");
  const NumberCase cases[] = {
      {2.5, "2.5", "2,5"},
      {3.0, "3", "3"},
      {4.0, "4", "4"},
      {1.25, "1.3", "1,3"},
      {0.04, "0.0", "0,0"},
      {-1.5, "-1.5", "-1,5"},
      {1234.5, "1,234.5", "1234,5"},
      {12345.0, "12,345", "12.345"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(en.number(c.value), c.english) << c.value;
    EXPECT_EQ(es.number(c.value), c.spanish) << c.value;
  }
}

struct DateCase {
  std::string skeleton;
  std::string english;
  std::string spanish;
};

TEST(LocalizedFormattingTest, DatesFollowEachLanguagesPatternForTheSkeleton) {
  const LocalizedFormatting en("en");
  const LocalizedFormatting es("es");
  const DateCase cases[] = {
      {"MMMEd", "Fri, Mar 7", "vie, 7 mar"},
      {"yMMMEd", "Fri, Mar 7, 2025", "vie, 7 mar 2025"},
      {"yMMMd", "Mar 7, 2025", "7 mar 2025"},
      {"yMMMM", "March 2025", "marzo de 2025"},
      {"MMMd", "Mar 7", "7 mar"},
      {"EEEE", "Friday", "viernes"},
      {"E", "Fri", "vie"},
      {"yMMMMEEEEd", "Friday, March 7, 2025", "viernes, 7 de marzo de 2025"},
  };
  const CalendarDay day = local_days{2025y / 3 / 7};
  for (const DateCase& c : cases) {
    EXPECT_EQ(en.date(day, c.skeleton), c.english) << c.skeleton;
    EXPECT_EQ(es.date(day, c.skeleton), c.spanish) << c.skeleton;
  }
}

TEST(LocalizedFormattingTest, TheWallTimeIsWrittenAsItIsWhateverTheZone) {
  // 23:30 on the night the clocks change in the tests' zone stays on its own day.
  const LocalizedFormatting en("en");
  EXPECT_EQ(en.date(local_days{2025y / 3 / 29} + 23h + 30min, "yMMMEd"), "Sat, Mar 29, 2025");
  EXPECT_EQ(en.date(local_days{1969y / 12 / 31} + 23h + 59min + 59s + 999999us, "yMMMd"), "Dec 31, 1969");
}

TEST(LocalizedFormattingTest, OnlyEnglishAndSpanishAreFormatted) {
  EXPECT_THROW(LocalizedFormatting("de"), ArgumentError);
}

}  // namespace
}  // namespace orvane
