/*
 * Calls the rules behind the settings page directly with plain numbers, without a window or stored
 * state. Durations go in as minutes and come out as text in hours, and the LocalizedFormatting
 * passed along decides the language and the decimal mark.
 */
#include <gtest/gtest.h>

#include "i18n/localized_formatting.h"
#include "screens/settings/settings_rules.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;

TEST(SettingsRules, AStoredValueOutsideTheOptionsShowsTheFirst) {
  // 20 is not one of the session lengths, so the lookup falls back to index 0; 25 is an option and
  // gives its own position.
  EXPECT_EQ(optionIndex(kSessionLengthOptions, 20), 0);
  EXPECT_EQ(optionIndex(kSessionLengthOptions, 25), 3);
  EXPECT_EQ(optionIndex(kBreakOptions, 20), 4);
  EXPECT_EQ(optionIndex(kReminderLeadOptions, 0), 0);
}

TEST(SettingsRules, AvailabilityValueLabel) {
  const LocalizedFormatting en("en"), es("es");
  const struct {
    std::int64_t minutes;
    const char* english;
    const char* spanish;
  } cases[] = {{0, "Off", "Libre"},
               {30, "0.5 h", "0,5 h"},
               {90, "1.5 h", "1,5 h"},
               {120, "2 h", "2 h"},
               {480, "8 h", "8 h"}};
  for (const auto& c : cases) {
    EXPECT_EQ(availabilityText(c.minutes, en), c.english) << c.minutes;
    EXPECT_EQ(availabilityText(c.minutes, es), c.spanish) << c.minutes;
  }
}

TEST(SettingsRules, CapacityCheckNoDemandRoomAndOver) {
  const LocalizedFormatting en("en");
  EXPECT_FALSE(capacityCheck(600, 0, en).shown);

  const CapacityCheck room = capacityCheck(600, 450, en);
  EXPECT_TRUE(room.shown);
  EXPECT_FALSE(room.over);
  // The fill is demand over availability: 450 / 600 = 0.75.
  EXPECT_DOUBLE_EQ(room.fill, 0.75);
  EXPECT_EQ(room.title, "Weekly study capacity");
  EXPECT_EQ(
      room.text,
      "Your courses want 7.5 h of study a week and you have 10 h available. There's room to spread every "
      "session.");
  EXPECT_FALSE(capacityCheck(450, 450, en).over) << "exactly enough is not over";

  const CapacityCheck over = capacityCheck(300, 480, en);
  EXPECT_TRUE(over.over);
  // 480 / 300 would be 1.6, but the fill stops at 1.0.
  EXPECT_DOUBLE_EQ(over.fill, 1.0);
  EXPECT_EQ(over.text.substr(0, 73),
            "Your courses want 8 h of study a week but you have 5 h available. The pla");

  // With nothing available there is no ratio to take, yet any demand must still count as over,
  // with a full bar.
  const CapacityCheck nothingAvailable = capacityCheck(0, 60, LocalizedFormatting("es"));
  EXPECT_TRUE(nothingAvailable.over);
  EXPECT_DOUBLE_EQ(nothingAvailable.fill, 1.0);
  EXPECT_EQ(nothingAvailable.title, "Capacidad de estudio semanal");
  EXPECT_EQ(nothingAvailable.text.substr(0, 71),
            "Tus asignaturas requieren 1 h de estudio a la semana y tienes 0 h dispo");
}

TEST(SettingsRules, BackupFileNamePadsMonthAndDay) {
  // The last minute of the day must still give that day's date, and a one-digit month or day gets
  // a leading zero.
  EXPECT_EQ(backupFileName(local_days{2026y / 3 / 5} + hours{23} + minutes{59}),
            "orvane-study-backup-2026-03-05.json");
  EXPECT_EQ(backupFileName(local_days{2025y / 12 / 31}), "orvane-study-backup-2025-12-31.json");
}

}  // namespace
}  // namespace orvane::screens
