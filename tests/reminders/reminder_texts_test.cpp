/*
 * Compares the reminder texts with exact strings in English and Spanish. The functions take a
 * LocalizedFormatting, which decides the language and the 12 or 24 hour clock, so no service or
 * state is needed.
 */
#include "reminders/reminder_texts.h"

#include <gtest/gtest.h>

#include "i18n/catalogue.h"

namespace orvane {
namespace {

using namespace std::chrono;

TEST(ReminderTextsTest, TimeIsWrittenAsTheScreensWriteIt) {
  struct Case {
    std::int64_t minute;
    const char* english;
    const char* spanish;
  };
  const LocalizedFormatting english("en");
  const LocalizedFormatting spanish("es");
  // The cases sit at the edges of the 12-hour clock: the hour after midnight is written 12 AM, not
  // 0, and noon is 12 PM.
  for (const Case c : {Case{5, "12:05 AM", "00:05"}, Case{9 * 60 + 5, "9:05 AM", "09:05"},
                       Case{11 * 60 + 59, "11:59 AM", "11:59"}, Case{12 * 60, "12:00 PM", "12:00"},
                       Case{14 * 60 + 30, "2:30 PM", "14:30"}, Case{23 * 60 + 59, "11:59 PM", "23:59"}}) {
    EXPECT_EQ(formatTime(english, c.minute), c.english) << c.minute;
    EXPECT_EQ(formatTime(spanish, c.minute), c.spanish) << c.minute;
    EXPECT_EQ(formatTime(english, c.minute),
              english.timeOfDay(static_cast<int>(c.minute / 60), static_cast<int>(c.minute % 60)));
  }
}

TEST(ReminderTextsTest, SessionBodiesInBothLanguages) {
  EXPECT_EQ(sessionReminderBody(LocalizedFormatting("en"), 25, 9 * 60), "25 min session starts at 9:00 AM");
  EXPECT_EQ(sessionReminderBody(LocalizedFormatting("es"), 25, 9 * 60),
            "La sesión de 25 min comienza a las 09:00");
  LocalizedFormatting desktop24("en");
  // The desktop's choice overrides the 12-hour clock of English, so 19 * 60 reads 19:00 while the
  // words stay English.
  desktop24.setDesktopUses24Hour(true);
  EXPECT_EQ(sessionReminderBody(desktop24, 25, 19 * 60), "25 min session starts at 19:00");
}

TEST(ReminderTextsTest, DueTextNamesTheDayInTheLanguageAndTheTime) {
  const LocalDateTime due = local_days{2025y / 3 / 7} + hours{16} + minutes{30};

  // Any lead but 0 would do here; 0 selects the text for a task that is due now.
  EXPECT_EQ(taskReminderBody(LocalizedFormatting("en"), due, 60), "Due Fri, Mar 7 · 4:30 PM");
  EXPECT_EQ(taskReminderBody(LocalizedFormatting("es"), due, 60), "Vence vie, 7 mar · 16:30");
}

}  // namespace
}  // namespace orvane
