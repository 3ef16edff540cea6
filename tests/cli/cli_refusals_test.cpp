// What the command line refuses: wrong usage (status 2, nothing opened), operations the state
// refuses (status 1, the error's text form), and data directories it must not create.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::CliTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Several cases are well formed at first sight and fail only on the value: 2025-02-30 has the
// shape of a date but is no calendar day, 99999999999999999999 does not fit in 64 bits, and
// --topic wants an id, not the name "Matrices". These must count as wrong usage with status 2, not
// as a refused operation with status 1.
TEST_F(CliTest, WrongUsageExitsWithTwoAndTheUsageBeforeOpeningAnything) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"plan", "--verbose"},
      {"plan", "extra"},
      {"plan", "--json"},
      {"import", "term.json"},
      {"snapshots", "extra"},
      {"restore-snapshot", "2025-03-07_080000_plan"},
      {"restore-snapshot", "--yes"},
      {"export"},
      {"done", "12"},
      {"done", "12", "four"},
      {"done", "12", "4.5"},
      {"skip", "99999999999999999999"},
      {"move", "12", "2025-3-10", "600"},
      {"move", "12", "2025-02-30", "600"},
      {"add-session", "3", "2025-03-10", "600"},
      {"add-session", "3", "2025-03-10", "600", "half an hour"},
      {"add-session", "3", "2025-03-10", "600", "30", "--topic"},
      {"add-session", "3", "2025-03-10", "600", "30", "--topic", "Matrices"},
      {"resize", "12"},
      {"resize", "12", "30", "--topic", "7"},
      {"sessions", "--from"},
      {"sessions", "--from", "tomorrow"},
      {"--now", "2025-03-07", "stats"},
      {"--now", "2025-03-07T25:00", "stats"},
      {"--now", "2025-03-07T08:00", "--now", "2025-03-07T09:00", "stats"},
      {"--lang", "de", "plan"},
      {"--data-dir", "", "stats"},
  };
  for (const auto& arguments : cases) {
    // The runner is called directly with HOME set to the test's own directory. A case without
    // --data-dir that got as far as opening its data would therefore leave a `.local` directory
    // there.
    const CliRun result = testing::runCli(arguments, home.path());
    const std::string shown = ::testing::PrintToString(arguments);
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_THAT(result.err, StartsWith("orvane: ")) << shown;
    EXPECT_THAT(result.err, HasSubstr("Usage: orvane [--data-dir DIR]")) << shown;
  }
  // One check after the loop covers the whole table, because the cases share one home and nothing
  // removes a directory between them.
  EXPECT_FALSE(std::filesystem::exists(home.path() / ".local")) << "a usage error opened the data directory";
}

TEST_F(CliTest, HelpGoesToStandardOutput) {
  const CliRun help = testing::runCli({"--help"}, home.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Exit status: 0 done; 1 the operation was refused"));
  EXPECT_EQ(help.err, "");
}

// Session 11 of the imported term is already done with a rating of 3, so it is the subject for the
// state refusals, while 404 is an id that no session has.
TEST_F(CliTest, RefusedOperationsExitWithOneAndTheErrorsTextForm) {
  importSmallTerm();
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The rating is judged before the session's state: 6 for the done session 11 gives the range
  // error, 5 gives "already done". The latest start depends on the length: 30 minutes must begin
  // by 1440 - 30 = 1410, so 1420 is refused. The writeFile calls run while this array is built, so
  // the files exist before the first import.
  const Case cases[] = {
      {{"done", "404", "4"}, "No session with id 404.\n"},
      {{"done", "11", "6"}, "RangeError (selfAssessment): Invalid value: Not in inclusive range 1..5: 6\n"},
      {{"done", "11", "5"}, "Bad state: Session 11 is already done\n"},
      {{"skip", "11"}, "Bad state: Only planned sessions can be skipped\n"},
      {{"move", "11", "2025-03-10", "600"}, "Bad state: Only planned sessions can be moved\n"},
      {{"reopen", "404"}, "No session with id 404.\n"},
      {{"release", "404"}, "No session with id 404.\n"},
      {{"release", "11"}, "Bad state: Only planned sessions can be left to the planner\n"},
      {{"add-session", "4", "2025-03-10", "600", "30"},
       "Invalid argument (courseId): No course has this id: 4\n"},
      {{"add-session", "3", "2025-03-10", "600", "30", "--topic", "8"},
       "Invalid argument (topicId): The course has no topic with this id: 8\n"},
      {{"add-session", "3", "2025-03-10", "600", "250"},
       "RangeError (durationMinutes): A session lasts 15 to 240 minutes: Not in inclusive range 15..240: "
       "250\n"},
      {{"add-session", "3", "2025-03-10", "1420", "30"},
       "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1410: "
       "1420\n"},
      {{"resize", "11", "30"}, "Bad state: Only planned sessions can be resized\n"},
      {{"resize", "404", "30"}, "No session with id 404.\n"},
      {{"import", writeFile("notes.txt", "not a backup").string(), "--yes"},
       "FormatException: The file is not valid JSON.\n"},
      {{"import", writeFile("other.json", R"({"app": "other"})").string(), "--yes"},
       "FormatException: This file is not a Quessa backup.\n"},
      {{"import", (home.path() / "missing.json").string(), "--yes"},
       "Could not read " + (home.path() / "missing.json").string() + ": No such file or directory\n"},
  };
  // The export contains the time it was made, so both exports are taken at the same fixed time.
  // With different times the texts would differ even if no record had changed.
  const std::string before = run({"export", "-"}, "2025-03-07T08:00").out;
  for (const Case& c : cases) {
    const CliRun result = run(c.arguments);
    EXPECT_EQ(result.status, 1) << c.error;
    // The whole error text is compared, including the final newline, so an added prefix or a
    // second line fails as well.
    EXPECT_EQ(result.err, c.error);
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(run({"export", "-"}, "2025-03-07T08:00").out, before) << "a refused operation changed the data";
  // This is the same refusal as in the table, but under --lang es it comes as a Spanish sentence
  // without the "Bad state" form.
  EXPECT_EQ(run({"--lang", "es", "done", "11", "5"}).err,
            "La sesión 11 ya está hecha; se conserva su primera valoración.\n");
}

// The limit comes from the stored session's own length. A planned session lasts 50 minutes, so its
// latest start is 1440 - 50 = 1390, and 1391 would end one minute past midnight.
TEST_F(CliTest, AMoveThatDoesNotFitTheDayIsARangeError) {
  importSmallTerm();
  run({"plan"}, "2025-03-07T08:00");
  // The id is read from the list because the planner's run assigned it. Starting at 7 March leaves
  // out session 11 of 5 March, so the first entry is a planned session that may be moved.
  const std::int64_t id = Json::parse(run({"sessions", "--json", "--from", "2025-03-07"}).out)[0]["id"];
  const CliRun moved = run({"move", std::to_string(id), "2025-03-10", "1391"});
  EXPECT_EQ(moved.status, 1);
  EXPECT_EQ(moved.err,
            "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1390: "
            "1391\n");
}

// A backup can be valid JSON of the right form and still break a reference between records. The
// import must then take over nothing, not just leave out the bad session.
TEST_F(CliTest, ABackupThatTheDatabaseRefusesLeavesTheDataAsItWas) {
  importSmallTerm();
  const std::string before = run({"export", "-"}, "2025-03-07T08:00").out;
  BackupData orphan = testing::smallTerm();
  // Session 12 names course 42, which the small term does not hold. The rest of the backup stays
  // as in the normal import, so this reference is the one reason for the refusal.
  orphan.sessions.push_back(testing::makeSession(42, testing::kTermDay, 600, SessionStatus::planned, 12));
  const auto file = writeFile("orphan.json", encodeBackup(orphan, LocalDateTime{testing::kTermDay}));
  const CliRun imported = run({"import", file.string(), "--yes"});
  EXPECT_EQ(imported.status, 1);
  EXPECT_THAT(imported.err, HasSubstr("Session 12 in the backup is not valid, so nothing was imported"));
  EXPECT_EQ(run({"export", "-"}, "2025-03-07T08:00").out, before);
}

TEST_F(CliTest, ANamedDataDirectoryIsCreatedButNeverItsParents) {
  // Two levels are missing here, "typo" and "data". Creating both would turn a mistyped path into
  // a new, empty data directory.
  const auto missingParent = home.path() / "typo" / "data";
  const CliRun refused = testing::runCli({"--data-dir", missingParent.string(), "stats"}, home.path());
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "Cannot use the data directory " + missingParent.string() + ": its parent " +
                             (home.path() / "typo").string() + " is not a directory\n");
  EXPECT_FALSE(std::filesystem::exists(home.path() / "typo"));
  EXPECT_FALSE(std::filesystem::exists(home.path() / ".local")) << "fell back to the default directory";

  // The path exists but is a plain file, which gets its own message instead of the one about the
  // parent.
  const auto file = writeFile("plain-file", "");
  const CliRun notADirectory = testing::runCli({"--data-dir", file.string(), "stats"}, home.path());
  EXPECT_EQ(notADirectory.status, 1);
  EXPECT_EQ(notADirectory.err,
            "Cannot use the data directory " + file.string() + ": it is not a directory\n");

  // The trailing slash matters: parent_path() of "fresh/" is "fresh" itself, not the directory
  // above it. A parent check on the path as typed would look at a directory that does not exist
  // yet and refuse a valid name.
  const CliRun created =
      testing::runCli({"--data-dir", (home.path() / "fresh/").string(), "stats"}, home.path());
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_TRUE(std::filesystem::exists(home.path() / "fresh" / "quessa.db"));
}

TEST_F(CliTest, AnExportThatCannotBeWrittenFailsAndKeepsTheEarlierFile) {
  importSmallTerm();
  const CliRun noDirectory = run({"export", (home.path() / "gone" / "backup.json").string()});
  EXPECT_EQ(noDirectory.status, 1);
  EXPECT_THAT(noDirectory.err, HasSubstr("No such file or directory"));

  // A successful export replaces the content of an existing file. The loop below then looks beside
  // it for names that begin with "backup.json.", so a temporary file left under such a name fails
  // the test.
  const auto earlier = writeFile("backup.json", "earlier backup");
  EXPECT_EQ(run({"export", earlier.string()}).status, 0);
  std::ifstream in(earlier);
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(in), {}), StartsWith("{\n  \"app\": \"quessa\""));
  for (const auto& entry : std::filesystem::directory_iterator(home.path()))
    EXPECT_THAT(entry.path().filename().string(), ::testing::Not(StartsWith("backup.json."))) << "a leftover";

  // On Linux, writes to /dev/full fail with "no space left on device". The export itself is in
  // order, so status 1 shows that the failed write to standard output was noticed. The direct call
  // is needed to choose the output file.
  const CliRun full =
      testing::runCli({"--data-dir", dataDir().string(), "export", "-"}, home.path(), "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "orvane: could not write to standard output\n");
}

}  // namespace
}  // namespace orvane
