// The command line beside a database it cannot use: one written by a newer version is refused and
// left exactly as it was, and a damaged one can still be recovered from a restore point or a backup.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "snapshots/restore_points.h"
#include "storage/app_database.h"
#include "support/sql_file.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::CliTest;
using ::testing::HasSubstr;

// Adds to the fixture what these tests compare: the path of the database, so that its bytes can be
// replaced and checked, the records as exported text, and the files a recovery set aside.
class CliDamagedDataTest : public CliTest {
 protected:
  std::filesystem::path database() const { return dataDir() / AppDatabase::kFileName; }
  // The fixed time lets exports taken before and after a recovery be compared as whole texts.
  std::string exported() const { return run({"export", "-"}, "2025-03-07T20:00").out; }

  // Every file of the data directory beside the database, after a recovery: the damaged one kept.
  std::vector<std::filesystem::path> keptAside() const {
    // Directory order is unspecified, so callers check the size before they use an element.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
      if (entry.path().filename().string().starts_with("quessa.db.damaged-")) found.push_back(entry.path());
    return found;
  }
};

TEST_F(CliDamagedDataTest, ANewerDatabaseIsRefusedByEveryCommandAndLeftByteForByte) {
  importSmallTerm();
  // A user_version far above the current one marks the file as newer, while it remains a valid
  // SQLite database. That separates this refusal from the one for damaged files.
  testing::runScript(database(), "CREATE TABLE future (x); PRAGMA user_version = 99;");
  // Read after the script has run, since the script itself changes the file.
  const std::string before = testing::fileBytes(database());
  // Commands that only read stand beside ones that would write, plan and done: the version must be
  // checked before either kind touches the file.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"stats"}, {"export", "-"}, {"plan"}, {"done", "11", "4"}}) {
    const CliRun refused = run(arguments, "2025-03-07T08:00");
    EXPECT_EQ(refused.status, 1) << arguments[0];
    EXPECT_EQ(refused.err,
              "The data in " + database().string() +
                  " was written by a newer version of Orvane Study. This version cannot use it and "
                  "has left it unchanged; update Orvane Study to open it.\n");
    EXPECT_EQ(testing::fileBytes(database()), before) << arguments[0];
  }
  const CliRun spanish = run({"--lang", "es", "stats"});
  EXPECT_EQ(spanish.status, 1);
  EXPECT_THAT(spanish.err, HasSubstr("los escribió una versión más reciente de Orvane Study"));
  EXPECT_EQ(testing::fileBytes(database()), before);
}

TEST_F(CliDamagedDataTest, AnEmptyOrForeignDatabaseIsReportedAsDamagedNamingIt) {
  // SQLite accepts a file of zero bytes as a new, empty database, so that case needs a check of
  // its own; 4096 bytes of 'x' lack the SQLite header. Both must be reported and keep their
  // content, the empty one staying empty.
  for (const std::string& content : {std::string(), std::string(4096, 'x')}) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(database(), std::ios::binary | std::ios::trunc) << content;
    const CliRun stats = run({"stats"});
    EXPECT_EQ(stats.status, 1);
    EXPECT_THAT(stats.err, HasSubstr("The database " + database().string() + " is damaged"));
    EXPECT_EQ(testing::fileBytes(database()), content);
  }
}

TEST_F(CliDamagedDataTest, RestorePointsAreListedAndRestoredBesideADamagedDatabase) {
  importSmallTerm();
  const std::string term = exported();
  ASSERT_EQ(run({"plan"}, "2025-03-07T08:00").status, 0);  // takes a point of the term
  // Taken while the database is still readable. The same listing afterwards shows that restore
  // points are found without opening the database.
  const std::string listing = run({"snapshots"}).out;
  std::ofstream(database(), std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
  const std::string damaged = testing::fileBytes(database());

  const CliRun listed = run({"snapshots"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, listing);

  // The name comes from the time and command of the run that took the point: plan at 08:00 on 7
  // March gives 2025-03-07_080000_plan.
  const CliRun restored = run({"restore-snapshot", "2025-03-07_080000_plan", "--yes"}, "2025-03-07T09:00");
  ASSERT_EQ(restored.status, 0) << restored.err;
  const auto aside = keptAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(testing::fileBytes(aside[0]), damaged);
  EXPECT_EQ(restored.out, "The database " + database().string() + " could not be read, so it was kept as " +
                              aside[0].string() + "; " + database().string() +
                              " now holds the restored records.\n");
  // The point was taken before plan changed anything, so restoring it brings back the term as
  // first exported.
  EXPECT_EQ(exported(), term);
}

TEST_F(CliDamagedDataTest, ABackupIsImportedBesideADamagedDatabaseButABadOneMovesNothing) {
  importSmallTerm();
  const std::string term = exported();
  std::ofstream(database(), std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
  const auto backup = writeFile("term.json", term);

  // "{}" is valid JSON but no backup. It must be refused before the damaged database is moved, or
  // a failed import would leave the user without a database in place.
  const CliRun bad = run({"import", writeFile("bad.json", "{}").string(), "--yes"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(keptAside().empty());

  const CliRun imported = run({"--lang", "es", "import", backup.string(), "--yes"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  ASSERT_EQ(keptAside().size(), 1u);
  // The name of the kept file is read from the directory instead of being spelled out, since this
  // run has no fixed --now.
  EXPECT_EQ(imported.out, "No se pudo leer la base de datos " + database().string() +
                              ", así que se conservó como " + keptAside()[0].string() + "; " +
                              database().string() + " guarda ahora los datos restaurados.\n");
  EXPECT_EQ(exported(), term);
}

}  // namespace
}  // namespace orvane
