/*
 * Checks the preference store against real files in a temporary folder, with more than one store
 * object open on the same path. What a store remembers and what is on disk are looked at
 * separately: a freshly built store, or the raw text of the file, shows what was really saved. The
 * cases go from a plain round trip through damaged content and a write that fails halfway to two
 * stores writing in turn or at once. Counting the folder's entries shows whether a save left extra
 * files behind.
 */
#include "state/json_file_preference_store.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "models/errors.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

// A file that is missing or cannot be opened gives empty text, the same as an empty file, so a
// comparison with non-empty text also proves that the file exists.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class JsonFilePreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir.path() / "preferences.json"; }
  testing::TempDir dir;
};

TEST_F(JsonFilePreferenceStoreTest, KeepsTextAndBooleansAcrossInstances) {
  {
    // The inner block ends this store's life before the next one is built, so the values below can
    // come from nowhere but the file.
    JsonFilePreferenceStore store(file());
    EXPECT_EQ(store.getString("theme_mode"), std::nullopt);
    store.setString("theme_mode", "light");
    store.setBool("notifications_enabled", false);
    // The text is itself JSON with quotes in it, so it comes back unchanged only if it is escaped
    // as a string and not merged into the file as an object.
    store.setString("availability", R"({"1":120})");
  }
  JsonFilePreferenceStore reopened(file());
  EXPECT_EQ(reopened.getString("theme_mode"), "light");
  EXPECT_EQ(reopened.getBool("notifications_enabled"), false);
  EXPECT_EQ(reopened.getString("availability"), R"({"1":120})");
  // A value of the other kind reads as absent.
  EXPECT_EQ(reopened.getBool("theme_mode"), std::nullopt);
  EXPECT_EQ(reopened.getString("notifications_enabled"), std::nullopt);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no file left beside it";
}

TEST_F(JsonFilePreferenceStoreTest, ADamagedFileReadsEmptyAndIsKeptAsideOnTheFirstWrite) {
  // Three kinds of damage: an object cut off before its closing brace, valid JSON that is a list
  // instead of an object, and bytes that are not UTF-8.
  for (const std::string damaged : {"{\"theme_mode\": \"light\"", "[\"a list\"]", "\xff\xfe"}) {
    SCOPED_TRACE(damaged);
    // Clears the copy set aside in the previous round, so the check after the write cannot be met
    // by an old one. On the first round there is nothing to remove, which is no error.
    std::filesystem::remove(dir.path() / "preferences.json.damaged");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // store opens the file.
    std::ofstream(file()) << damaged;
    JsonFilePreferenceStore store(file());
    EXPECT_TRUE(store.wasDamaged());
    EXPECT_EQ(store.getString("theme_mode"), std::nullopt);
    EXPECT_EQ(contents(file()), damaged);  // reading never rewrites it

    store.setString("language_code", "es");
    EXPECT_EQ(contents(dir.path() / "preferences.json.damaged"), damaged);
    EXPECT_EQ(JsonFilePreferenceStore(file()).getString("language_code"), "es");
  }
}

// Files of this process may grow to `bytes` only while it lives, as on a disk that is full.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past it then fails instead
    rlimit limit = before_;
    // Only the soft limit goes down. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted before the signal handler comes back; the other way round, a write in
  // between could end the process. Both settings belong to the whole process, so keep the object's
  // scope small.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit before_{};
  void (*previousHandler_)(int);
};

TEST_F(JsonFilePreferenceStoreTest, AFailedWriteKeepsTheOldValuesAndLeavesNothingBehind) {
  JsonFilePreferenceStore store(file());
  store.setString("language_code", "es");
  {
    // Eight bytes cannot hold even the 13 characters of the key, so the save must fail partway.
    const FileSizeLimit full(8);
    EXPECT_THROW(store.setString("language_code", "en"), StorageError);
  }
  EXPECT_EQ(store.getString("language_code"), "es");
  EXPECT_EQ(JsonFilePreferenceStore(file()).getString("language_code"), "es");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(JsonFilePreferenceStoreTest, TwoProgramsSavingAtOnceBothSucceedAndTheFileStaysWhole) {
  // Each thread builds its own store, as two programs would. The error is caught here and returned
  // as text, because an exception leaving a thread's function would end the process.
  const auto saveOften = [&](const char* key) {
    try {
      JsonFilePreferenceStore store(file());
      for (int i = 0; i < 40; ++i) store.setString(key, std::to_string(i));
      return std::string();
    } catch (const StorageError& error) {
      return std::string(error.what());
    }
  };
  std::string windowFailure;
  std::thread window([&] { windowFailure = saveOften("theme_mode"); });
  EXPECT_EQ(saveOften("availability"), "");
  // windowFailure is written by the other thread and may be read only after this join.
  window.join();
  EXPECT_EQ(windowFailure, "");
  const JsonFilePreferenceStore reopened(file());
  EXPECT_FALSE(reopened.wasDamaged());
  EXPECT_TRUE(reopened.getString("theme_mode") || reopened.getString("availability"));
}

TEST_F(JsonFilePreferenceStoreTest, AnotherProgramsValuesAreNoticedAndNeverTakenBack) {
  JsonFilePreferenceStore window(file());
  window.setString("theme_mode", "light");
  EXPECT_FALSE(window.changedOutside()) << "its own write is no outside change";

  JsonFilePreferenceStore companion(file());
  companion.setString("availability", R"({"5":100})");
  EXPECT_TRUE(window.changedOutside());
  EXPECT_EQ(window.getString("availability"), std::nullopt) << "read again only when asked";

  // The window's next write starts from the file, not from what it read before.
  window.setBool("notifications_enabled", false);
  JsonFilePreferenceStore reopened(file());
  EXPECT_EQ(reopened.getString("availability"), R"({"5":100})");
  EXPECT_EQ(reopened.getString("theme_mode"), "light");
  EXPECT_EQ(reopened.getBool("notifications_enabled"), false);

  // Until now the companion still held what it knew before the window's write. Reloading brings in
  // the new value and also makes the present file the one that later changes are measured against.
  companion.reload();
  EXPECT_EQ(companion.getBool("notifications_enabled"), false);
  EXPECT_FALSE(companion.changedOutside());
}

}  // namespace
}  // namespace orvane
