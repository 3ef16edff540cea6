/*
 * Checks what a planner state holds before and after it loads: defaults first, then the tables of
 * a real database file and the stored preferences. The fixture keeps the database, the preference
 * store and a recorder for reminders, and builds a state over them on demand, so a test prepares
 * the file or the preferences first and loads afterwards. Unreadable records make the load fail,
 * while an unreadable preference falls back to its default. A last test, with its own objects,
 * covers listeners that change the list of listeners while it is being called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/errors.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"
#include "support/recording_reminders.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

class AppStateLoadTest : public ::testing::Test {
 protected:
  AppStateLoadTest() : database(AppDatabase::open(dir.path())) {}

  // Builds a new state at each call and drops the one before, so a reference from an earlier call
  // must not be used again. The listener is added before the load, so the load's own notification
  // is counted; the count is not reset between calls.
  AppState& loaded() {
    state = std::make_unique<AppState>(*database, preferences, &reminders,
                                       [] { return local_days{2025y / 3 / 7} + hours{14} + minutes{5}; });
    state->addListener([this] { ++notifications; });
    state->load();
    return *state;
  }

  // The state refers to the database, the preferences and the reminders, so it is declared after
  // them and destroyed before them; the folder outlives the database opened in it.
  testing::TempDir dir;
  std::unique_ptr<AppDatabase> database;
  MemoryPreferenceStore preferences;
  testing::RecordingReminders reminders;
  std::unique_ptr<AppState> state;
  int notifications = 0;
};

TEST_F(AppStateLoadTest, StartsWithTheDefaults) {
  // This state is never loaded, so what is checked here comes from its construction alone.
  AppState fresh(*database, preferences, nullptr);
  EXPECT_TRUE(fresh.courses()->empty());
  EXPECT_TRUE(fresh.tasks()->empty());
  EXPECT_EQ(fresh.availability().weeklyMinutes(), 600);
  EXPECT_EQ(fresh.settings().toJson(), PlannerSettings::defaults().toJson());
  EXPECT_EQ(fresh.themeMode(), ThemeMode::dark);
  EXPECT_EQ(fresh.themeFlavor(), AppThemeFlavor::emerald);
  EXPECT_TRUE(fresh.notificationsEnabled());
  EXPECT_EQ(fresh.languageCode(), "en");
}

TEST_F(AppStateLoadTest, LoadsTheTablesNotifiesOnceAndHandsOverTheLanguage) {
  // Written straight into the database file, past the state. The courses go in as b, then A, so
  // finding A first shows that the list is not in order of insertion.
  testing::runScript(dir.path() / "quessa.db", R"(
    INSERT INTO courses (name, credits, weekly_lecture_hours, weekly_study_hours, start_date, end_date) VALUES
      ('b', 3, 1, 2, '2025-01-01T00:00:00.000', '2025-12-31T00:00:00.000'),
      ('A', 3, 1, 2, '2025-01-01T00:00:00.000', '2025-12-31T00:00:00.000');
    INSERT INTO sessions (course_id, date, start_minute, duration_minutes, type, status) VALUES
      (1, '2025-03-07T00:00:00.000', 600, 50, 'study', 'planned');
    INSERT INTO tasks (title, due_at) VALUES ('Essay', '2025-03-09T10:00:00.000');
  )");
  preferences.setString("language_code", "es");
  AppState& s = loaded();
  EXPECT_EQ(s.courses()->size(), 2u);
  EXPECT_EQ(s.courses()->front().name, "A");
  EXPECT_EQ(s.sessions()->size(), 1u);
  EXPECT_EQ(s.tasks()->front().title, "Essay");
  EXPECT_EQ(notifications, 1);
  // The language is passed on during the load, before anything asks for a reminder to be
  // scheduled.
  EXPECT_EQ(reminders.language, "es");
  EXPECT_TRUE(reminders.syncs.empty());  // loading never reschedules
  EXPECT_EQ(s.now(), local_days{2025y / 3 / 7} + hours{14} + minutes{5});
  EXPECT_EQ(s.today(), local_days{2025y / 3 / 7});
}

TEST_F(AppStateLoadTest, ADamagedTableFailsTheLoad) {
  // The date is text that SQLite accepts but that cannot be read as a date, so the error comes up
  // only while the records are loaded.
  testing::runScript(dir.path() / "quessa.db",
                     "INSERT INTO tasks (title, due_at) VALUES ('Essay', 'next Friday')");
  EXPECT_THROW(loaded(), FormatException);
  // The listener was already in place, so a zero means that the failed load announced nothing.
  EXPECT_EQ(notifications, 0);
}

struct PreferenceCase {
  const char* key;
  // Either type can be stored under any key, which lets a case put a bool where text is expected
  // and the other way round.
  std::variant<std::string, bool> stored;
  // Turns the setting under test into text, so that one comparison serves every kind of
  // preference.
  std::function<std::string(const AppState&)> read;
  std::string expected;
};

std::string modeName(const AppState& s) {
  return std::string(nameOf(s.themeMode()));
}
std::string flavorName(const AppState& s) {
  return std::string(nameOf(s.themeFlavor()));
}
std::string availabilityText(const AppState& s) {
  return s.availability().toJson().dump();
}
std::string settingsText(const AppState& s) {
  return s.settings().toJson().dump();
}
std::string notificationsText(const AppState& s) {
  return s.notificationsEnabled() ? "on" : "off";
}

TEST_F(AppStateLoadTest, EveryPreferenceFallsBackWhenItCannotBeRead) {
  const std::string defaultSettings = PlannerSettings::defaults().toJson().dump();
  const std::string defaultAvailability = Availability::defaults().toJson().dump();
  // Some rows look alike but end differently. Codes are matched exactly, so "ES" falls back while
  // "es" and "fr" are taken. The text "false" is not a bool and leaves notifications on. An
  // availability naming only day 3 sets the other days to 0 rather than to their defaults, whereas
  // settings that leave out fields have those filled in. One bad value, such as 0 session minutes,
  // discards the whole settings record, its valid break included.
  const PreferenceCase cases[] = {
      {"theme_mode", std::string("light"), modeName, "light"},
      {"theme_mode", std::string("system"), modeName, "system"},
      {"theme_mode", std::string("sepia"), modeName, "dark"},
      {"theme_mode", true, modeName, "dark"},
      {"theme_flavor", std::string("highContrast"), flavorName, "highContrast"},
      {"theme_flavor", std::string("Orange"), flavorName, "emerald"},
      {"language_code", std::string("es"), [](const AppState& s) { return s.languageCode(); }, "es"},
      {"language_code", std::string("ES"), [](const AppState& s) { return s.languageCode(); }, "en"},
      {"language_code", std::string("fr"), [](const AppState& s) { return s.languageCode(); }, "fr"},
      {"language_code", std::string("de"), [](const AppState& s) { return s.languageCode(); }, "en"},
      {"notifications_enabled", false, notificationsText, "off"},
      {"notifications_enabled", std::string("false"), notificationsText, "on"},
      {"availability", std::string(R"({"3":90})"), availabilityText,
       R"({"1":0,"2":0,"3":90,"4":0,"5":0,"6":0,"7":0})"},
      {"availability", std::string(R"({"mon":90})"), availabilityText, defaultAvailability},
      {"availability", std::string("[1,2,3]"), availabilityText, defaultAvailability},
      {"availability", std::string("{not json"), availabilityText, defaultAvailability},
      {"planner_settings", std::string(R"({"sessionMinutes":25,"breakMinutes":5})"), settingsText,
       R"({"sessionMinutes":25,"breakMinutes":5,"studyStartMinute":1080,"reminderMinutesBefore":10})"},
      {"planner_settings", std::string(R"({"sessionMinutes":0,"breakMinutes":5})"), settingsText,
       defaultSettings},
      {"planner_settings", std::string(R"({"sessionMinutes":"25"})"), settingsText, defaultSettings},
      {"planner_settings", std::string("null"), settingsText, defaultSettings},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " +
                 (std::holds_alternative<bool>(c.stored) ? "bool" : std::get<std::string>(c.stored)));
    // Empties the store so that a key from the case before cannot influence this one.
    preferences = MemoryPreferenceStore();
    if (std::holds_alternative<bool>(c.stored))
      preferences.setBool(c.key, std::get<bool>(c.stored));
    else
      preferences.setString(c.key, std::get<std::string>(c.stored));
    EXPECT_EQ(c.read(loaded()), c.expected);
  }
}

TEST(AppStateListeners, ARemovedListenerIsNotCalledAndAnAddedOneWaits) {
  testing::TempDir dir;
  const auto database = AppDatabase::open(dir.path());
  MemoryPreferenceStore preferences;
  AppState state(*database, preferences, nullptr);
  std::vector<std::string> calls;
  // Declared ahead because the first listener captures it by reference; it receives the real id
  // below, before the load runs any listener.
  AppState::ListenerId second = 0;
  state.addListener([&] {
    calls.push_back("first");
    state.removeListener(second);
    state.addListener([&] { calls.push_back("late"); });
  });
  second = state.addListener([&] { calls.push_back("second"); });
  state.load();
  // A removal takes effect within the round that is running, so "second" is skipped although it
  // was registered when the round began; an addition waits for the next round, so "late" is
  // missing too.
  EXPECT_THAT(calls, ElementsAre("first"));
}

}  // namespace
}  // namespace orvane
