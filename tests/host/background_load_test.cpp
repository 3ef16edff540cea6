// The saved data read on a second thread while Qt starts: the window gets what a load of its own
// would give, and a failure names the step that failed and leaves the data as it was.

#include "host/background_load.h"
#include "host/startup_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "models/errors.h"
#include "support/file_content.h"
#include "support/records.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using testing::contentOf;

// The data directory is named but not created, so that each test decides whether it exists before
// the load begins.
class BackgroundLoadTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir() const { return home.path() / "orvane-study"; }
  std::filesystem::path databaseFile() const { return dataDir() / AppDatabase::kFileName; }

  testing::TempDir home;
};

TEST_F(BackgroundLoadTest, GivesTheStoredRecordsAndFormatsInTheStoredLanguage) {
  {
    // The inner scope ends the first use of the data before the load opens it again. Within it,
    // the state is destroyed before the database and the preferences it was given.
    const auto database = AppDatabase::open(dataDir());
    JsonFilePreferenceStore preferences(dataDir() / JsonFilePreferenceStore::kFileName);
    AppState state(*database, preferences, nullptr);
    state.load();
    state.addCourse(testing::makeCourse("Álgebra"));
    state.setLanguage("es");
  }

  BackgroundLoad load(dataDir());
  BackgroundLoad::Loaded& loaded = load.wait();

  // Stops the test on a mismatch, because front() on an empty list is undefined. The check of the
  // optional below guards its dereferences in the same way.
  ASSERT_EQ(loaded.state->courses()->size(), 1u);
  EXPECT_EQ(loaded.state->courses()->front().name, "Álgebra");
  EXPECT_EQ(loaded.state->languageCode(), "es");
  ASSERT_TRUE(loaded.formatting.has_value());
  EXPECT_EQ(loaded.formatting->languageCode(), "es");
  // The decimal comma shows that the language reaches the number format, not just the stored code.
  EXPECT_EQ(loaded.formatting->number(2.5), "2,5");
}

TEST_F(BackgroundLoadTest, AFirstStartMakesTheDataDirectoryAndAnEmptyPlanner) {
  // Nothing has been written yet, not even the directory, so whatever is found afterwards was made
  // by the load.
  BackgroundLoad load(dataDir());
  BackgroundLoad::Loaded& loaded = load.wait();

  EXPECT_TRUE(std::filesystem::is_regular_file(databaseFile()));
  EXPECT_TRUE(loaded.state->courses()->empty());
  // No language was stored, so the test names none and asks that the state and the formatting
  // agree.
  EXPECT_EQ(loaded.formatting->languageCode(), loaded.state->languageCode());
}

TEST_F(BackgroundLoadTest, AFailureIsRaisedByWaitWithTheStepThatFailedAndTheFileUntouched) {
  struct Case {
    const char* what;
    // Runs on a fresh, empty data directory and leaves behind the file that the load will meet.
    std::function<void()> spoil;
    BackgroundLoad::Step step;
  };
  for (const Case& c : {
           // The text lacks the header that an SQLite file begins with. The temporary stream
           // closes at the end of the statement, so the bytes are on disk before the load reads
           // them.
           Case{"damaged", [&] { std::ofstream(databaseFile(), std::ios::binary) << std::string(4096, 'x'); },
                BackgroundLoad::Step::openDatabase},
           Case{"empty", [&] { std::ofstream(databaseFile(), std::ios::binary); },
                BackgroundLoad::Step::openDatabase},
           Case{"newer",
                [&] {
                  // The database is built by the program's own code and closed at the end of this
                  // statement, before the script changes the file.
                  AppDatabase::open(dataDir())->insertCourse(testing::makeCourse("Later"));
                  testing::runScript(databaseFile(), "CREATE TABLE future (x); PRAGMA user_version = 99");
                },
                BackgroundLoad::Step::openDatabase},
           Case{"a table gone",
                [&] {
                  // Opening creates the tables; the result is dropped at once, which closes the
                  // file for the script.
                  AppDatabase::open(dataDir());
                  // The file is still a valid database of the expected version, so opening
                  // succeeds and the failure comes later, when the records are read.
                  testing::runScript(databaseFile(), "DROP TABLE tasks");
                },
                BackgroundLoad::Step::readData},
       }) {
    // Clears what the previous case left. On a directory that does not exist, remove_all does
    // nothing.
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    c.spoil();
    // Taken after the spoiling and before the load starts its thread, so a difference later can
    // come from nothing but the load.
    const std::string before = contentOf(databaseFile());

    BackgroundLoad load(dataDir());

    EXPECT_THROW(load.wait(), StorageError) << c.what;
    // Read after wait() has thrown, when the load has ended and its step is settled.
    EXPECT_EQ(load.failedStep(), c.step) << c.what;
    EXPECT_EQ(contentOf(databaseFile()), before) << c.what;
  }
}

// The errors are built directly, so no database is needed. The function is given just the data
// directory and has to find the language in the preferences there.
TEST_F(BackgroundLoadTest, TheStartUpAlertSaysWhatBecameOfTheDataInTheStoredLanguage) {
  std::filesystem::create_directories(dataDir());
  const auto file = databaseFile().string();
  const NewerDatabaseError newer(databaseFile());
  EXPECT_EQ(startupFailureText(StartupStep::openDatabase, newer, dataDir()),
            "Orvane Study could not start: the database could not be opened.\n\n" +
                std::string(newer.what()) + "\n\nYour data lives in " + dataDir().string() +
                " and was not changed.");
  const DamagedDatabaseError damaged(databaseFile(), "file is not a database");
  EXPECT_THAT(startupFailureText(StartupStep::openDatabase, damaged, dataDir()),
              ::testing::HasSubstr("\"orvane restore-snapshot NAME --yes\" puts one back"));

  // Stored between two otherwise equal calls, so the change of language in the answer comes from
  // this setting alone.
  JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName).setString("language_code", "es");
  // The reason is translated too: the English what() text does not appear in the Spanish message,
  // which names the file itself.
  EXPECT_EQ(
      startupFailureText(StartupStep::openDatabase, newer, dataDir()),
      "Orvane Study no pudo iniciarse: no se pudo abrir la base de datos.\n\nLos datos de " + file +
          " los escribió una versión más reciente de Orvane Study. Esta versión no puede usarlos y los ha "
          "dejado sin cambios; actualiza Orvane Study para abrirlos.\n\nTus datos están en " +
          dataDir().string() + " y no se cambiaron.");
  // A damaged database has its own explanation, again with the file's path.
  EXPECT_THAT(startupFailureText(StartupStep::openDatabase, damaged, dataDir()),
              ::testing::HasSubstr("La base de datos " + file + " está dañada"));
}

TEST_F(BackgroundLoadTest, AProgramThatDoesNotAnswerIsReportedInTheStoredLanguage) {
  std::filesystem::create_directories(dataDir());
  const std::string folder = dataDir().string();
  EXPECT_EQ(
      silentFirstInstanceText(dataDir()),
      "Orvane Study is already running on " + folder +
          " but is not answering. Close it (or wait until it has ended), then start Orvane Study again.");
  // The same folder gives a French text once the preference is there, so the language is looked up
  // at each call.
  JsonFilePreferenceStore(dataDir() / JsonFilePreferenceStore::kFileName).setString("language_code", "fr");
  EXPECT_EQ(silentFirstInstanceText(dataDir()),
            "Orvane Study est déjà ouvert avec les données de " + folder +
                " mais ne répond pas. Fermez-le (ou attendez qu’il se termine), puis relancez Orvane Study.");
}

}  // namespace
}  // namespace orvane
