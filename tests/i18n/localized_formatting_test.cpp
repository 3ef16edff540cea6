/*
 * Checks how numbers, dates, times of day and whole moments are written in the supported
 * languages. A formatter is built for one language, and its clock may then be switched to 24 hours
 * for the desktop; a moment combines the date and time formats. Expected texts are exact, so
 * separators, order and abbreviations are all fixed by these tests.
 */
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
  // Whether a decimal is shown depends on the value before rounding: 0.04 is not whole and gives
  // "0.0", while 3.0 gives "3". 1.25 is an exact half and goes up to 1.3; rounding halves to even
  // would give 1.2. Spanish leaves four digits ungrouped ("1234,5") and groups from five
  // ("12.345").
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
  // Names the parts wanted, not their order: "MMMd" gives "Mar 7" in English and "7 mar" in
  // Spanish.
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
  // The second round writes with the formats kept from the first.
  for (int round = 0; round < 2; ++round) {
    for (const DateCase& c : cases) {
      EXPECT_EQ(en.date(day, c.skeleton), c.english) << c.skeleton;
      EXPECT_EQ(es.date(day, c.skeleton), c.spanish) << c.skeleton;
    }
  }
}

TEST(LocalizedFormattingTest, TheWallTimeIsWrittenAsItIsWhateverTheZone) {
  // 23:30 on the night the clocks change in the tests' zone stays on its own day.
  const LocalizedFormatting en("en");
  EXPECT_EQ(en.date(local_days{2025y / 3 / 29} + 23h + 30min, "yMMMEd"), "Sat, Mar 29, 2025");
  // One microsecond before 1970 the count since the epoch is negative. Cutting it towards zero
  // would move the date to January 1, 1970.
  EXPECT_EQ(en.date(local_days{1969y / 12 / 31} + 23h + 59min + 59s + 999999us, "yMMMd"), "Dec 31, 1969");
}

struct TimeCase {
  int hour;
  int minute;
  std::string english;
  std::string english24;
  std::string spanish;
};

TEST(LocalizedFormattingTest, TimesOfDayFollowTheLanguagesClockUnlessTheDesktopAsksFor24Hours) {
  // Not const like the Spanish one, because the loop switches its clock.
  LocalizedFormatting en("en");
  const LocalizedFormatting es("es");
  const TimeCase cases[] = {
      {0, 0, "12:00 AM", "00:00", "00:00"},   {9, 5, "9:05 AM", "09:05", "09:05"},
      {12, 0, "12:00 PM", "12:00", "12:00"},  {16, 20, "4:20 PM", "16:20", "16:20"},
      {23, 59, "11:59 PM", "23:59", "23:59"},
  };
  // Asked before the desktop setting is touched, so this is the language's own habit.
  EXPECT_FALSE(en.writesTwentyFourHour());
  EXPECT_TRUE(LocalizedFormatting("fr").writesTwentyFourHour());
  EXPECT_EQ(LocalizedFormatting("fr").timeOfDay(9, 5), "09:05");
  EXPECT_TRUE(es.writesTwentyFourHour());
  for (const TimeCase& c : cases) {
    // Set again in each turn, as the previous row left the 24-hour clock on. This also shows that
    // the switch works in both directions.
    en.setDesktopUses24Hour(false);
    EXPECT_EQ(en.timeOfDay(c.hour, c.minute), c.english) << c.hour << ":" << c.minute;
    en.setDesktopUses24Hour(true);
    EXPECT_EQ(en.timeOfDay(c.hour, c.minute), c.english24) << c.hour << ":" << c.minute;
    // Spanish is never given the desktop setting and writes 24 hours by itself.
    EXPECT_EQ(es.timeOfDay(c.hour, c.minute), c.spanish) << c.hour << ":" << c.minute;
  }
}

TEST(LocalizedFormattingTest, AMomentIsItsDayAndItsTimeOfDay) {
  const LocalDateTime moment = LocalDateTime(std::chrono::local_days{std::chrono::year{2025} / 3 / 7}) +
                               std::chrono::hours{16} + std::chrono::minutes{9};
  EXPECT_EQ(LocalizedFormatting("en").moment(moment), "Fri, Mar 7, 2025, 4:09 PM");
  // Never a day period ending in a full stop ("p. m."), which a sentence would double.
  EXPECT_EQ(LocalizedFormatting("es").moment(moment), "vie, 7 mar 2025, 16:09");
}

TEST(LocalizedFormattingTest, OnlyLanguagesWithACatalogueAreFormatted) {
  // The constructor itself refuses the language, so there is no formatter that silently falls back
  // to English.
  EXPECT_THROW(LocalizedFormatting("de"), ArgumentError);
}

}  // namespace
}  // namespace orvane
