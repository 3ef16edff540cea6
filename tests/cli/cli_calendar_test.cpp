// export-ics and import-ics end to end on a real data directory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "cli/cli_fixture.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::CliTest;
using ::testing::HasSubstr;
using ::testing::Not;

// Binary mode keeps the CRLF line ends as they are, so the text can be compared byte for byte with
// what a run printed. A file that cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One weekly class and one all-day event: the first should be imported, the second listed as left
// out. The summary writes ALGEBRA in capitals, yet it has to match the small term's course
// "Algebra", with the part after the dash becoming the label. COUNT=6 from Monday 3 March ends 35
// days later, on 7 April.
constexpr const char* kTimetable =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
    "BEGIN:VEVENT\r\nUID:a@test\r\nDTSTAMP:20250201T000000Z\r\nSUMMARY:ALGEBRA - Tutorial\r\nLOCATION:Room "
    "2\r\n"
    "DTSTART:20250303T100000\r\nDTEND:20250303T113000\r\nRRULE:FREQ=WEEKLY;COUNT=6\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b@test\r\nDTSTAMP:20250201T000000Z\r\nSUMMARY:Reading week\r\n"
    "DTSTART;VALUE=DATE:20250317\r\nDTEND;VALUE=DATE:20250322\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Exports once to a file and once to "-", a day apart by --now, and expects equal text. Nothing in
// the output may therefore depend on the moment of the export while the data stays the same.
TEST_F(CliTest, ExportIcsWritesTheFileAndTheSameTextToStandardOutput) {
  importSmallTerm();
  const auto file = home.path() / "plan.ics";
  const CliRun written = run({"export-ics", file.string()}, "2025-03-07T08:00");
  ASSERT_EQ(written.status, 0) << written.err;
  const std::string text = readAll(file);
  EXPECT_THAT(text, HasSubstr("BEGIN:VCALENDAR"));
  // The UID joins the exam's id, 5, with the data set id that smallTerm() fixes; with an id made
  // anew for each data directory this text could not be written out here.
  EXPECT_THAT(text, HasSubstr("UID:exam-5-5a11te5a11te5a11te5a11te5a11te00@orvane-study"));
  EXPECT_THAT(text, HasSubstr("SUMMARY:Algebra · Final"));
  EXPECT_THAT(text, HasSubstr("UID:session-11-"));
  // Nothing changed in between: the same events at the same revisions.
  const CliRun printed = run({"export-ics", "-"}, "2025-03-08T08:00");
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_EQ(printed.out, text);
  // In Spanish, the kinds follow.
  EXPECT_THAT(run({"--lang", "es", "export-ics", "-"}).out, HasSubstr("CATEGORIES:Examen"));
}

// A folder where the stamps file goes cannot be written by anyone, root included, as a read-only
// data directory cannot; the text printed does not need the stamps kept.
TEST_F(CliTest, ExportIcsToStandardOutputWorksWhereTheStampsCannotBeWritten) {
  importSmallTerm();
  // Takes the name of the stamps file, so that opening it for writing fails while the rest of the
  // data directory stays writable.
  std::filesystem::create_directory(dataDir() / "calendar-stamps.json");
  const CliRun printed = run({"export-ics", "-"}, "2025-03-07T08:00");
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_THAT(printed.out, HasSubstr("SUMMARY:Algebra · Final"));
  // To a file, the stamps belong to what was written: their failure is told.
  const CliRun written = run({"export-ics", (home.path() / "plan.ics").string()}, "2025-03-07T08:00");
  EXPECT_EQ(written.status, 1);
  EXPECT_THAT(written.err, HasSubstr("calendar-stamps.json"));
}

// Takes one file through the stages of an import on the same data: a dry run, a question left
// unanswered, a confirmed import and a repeated one. The order matters, since the first two must
// leave nothing behind for the third to add its one class.
TEST_F(CliTest, ImportIcsShowsTheClassesAddsThemOnceAndListsWhatItLeavesOut) {
  importSmallTerm();
  const auto file = writeFile("timetable.ics", kTimetable);
  const CliRun dry = run({"import-ics", file.string(), "--dry-run"});
  ASSERT_EQ(dry.status, 0) << dry.err;
  // Six weekly events fold into one line: 10:00 plus 90 minutes gives 11:30, and the range runs
  // from the first class to the last. The course is shown by its stored name, not in the capitals
  // of the file.
  EXPECT_THAT(dry.out,
              HasSubstr("Mon 10:00–11:30  Algebra · Tutorial  Room 2  (6 times, 2025-03-03 – 2025-04-07)"));
  EXPECT_THAT(dry.out, HasSubstr("2025-03-17  Reading week: All-day event"));
  // The export is read from the stored data, so an empty list shows that the dry run saved
  // nothing.
  EXPECT_THAT(run({"export", "-"}).out, HasSubstr("\"classMeetings\": []"));

  // Without --yes it asks; no answer adds nothing.
  const CliRun unanswered = run({"import-ics", file.string()});
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_THAT(unanswered.out, HasSubstr("Add 1 class meeting? [y/N]"));

  const CliRun added = run({"import-ics", file.string(), "--yes"});
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_THAT(added.out, HasSubstr("Added 1 class meeting."));
  // The same file again: the class is recognised as a duplicate, so a timetable can be imported
  // repeatedly without doubling its classes.
  const CliRun again = run({"import-ics", file.string(), "--yes"});
  EXPECT_THAT(again.out, HasSubstr("already there"));
  EXPECT_THAT(again.out, HasSubstr("Nothing to add."));
  EXPECT_THAT(run({"export", "-"}).out, HasSubstr("\"label\": \"Tutorial\""));
}

// Yes is "y" or "yes" in every language, so that a script answers the same everywhere, and the
// language's own word too; anything else, or no answer, adds nothing.
TEST_F(CliTest, TheQuestionBeforeAddingClassesTakesTheLanguagesYesAndAlwaysY) {
  struct Case {
    std::string language, answer;
    bool added;
  };
  // The edges of the rule: case does not count, spaces around the answer are dropped, and "si"
  // passes without its accent. The whole answer must match, so "yes please" is a no. "s" is a yes
  // in Spanish only. The empty string is input that ends without even a line break.
  const Case cases[] = {
      {"en", "y\n", true},           {"en", "YES\n", true}, {"en", "s\n", false}, {"en", "\n", false},
      {"en", "yes please\n", false}, {"es", "s\n", true},   {"es", "Sí\n", true}, {"es", " si \n", true},
      {"es", "y\n", true},           {"es", "n\n", false},  {"es", "", false},    {"fr", "o\n", true},
      {"fr", "OUI\n", true},         {"fr", "y\n", true},   {"fr", "s\n", false}, {"fr", "non\n", false},
  };
  // The letter for yes follows the language, while the capital N marks no as the answer taken by
  // default.
  const std::map<std::string, std::string> prompts = {{"en", "Add 1 class meeting? [y/N] "},
                                                      {"es", "¿Añadir 1 clase? [s/N] "},
                                                      {"fr", "Ajouter 1 cours ? [o/N] "}};
  const auto term =
      writeFile("term.json", encodeBackup(testing::smallTerm(), LocalDateTime{testing::kTermDay}));
  const auto timetable = writeFile("timetable.ics", kTimetable);
  int number = 0;
  for (const Case& c : cases) {
    const std::string shown = c.language + " " + ::testing::PrintToString(c.answer);
    // Each case gets a data directory of its own. In a shared one, the class added by an earlier
    // case would already be there and no question would need asking.
    const std::string dir = (home.path() / ("case" + std::to_string(++number))).string();
    ASSERT_EQ(testing::runCli({"--data-dir", dir, "import", term.string(), "--yes"}, home.path()).status, 0);
    const CliRun asked =
        testing::runCli({"--data-dir", dir, "--lang", c.language, "import-ics", timetable.string()},
                        home.path(), {}, testing::CliSetting{c.answer, {}});
    EXPECT_EQ(asked.status, c.added ? 0 : 1) << shown;
    EXPECT_THAT(asked.out, HasSubstr(prompts.at(c.language))) << shown;
    const std::string data = testing::runCli({"--data-dir", dir, "export", "-"}, home.path()).out;
    // The exit status alone could be right while the data is not, so the stored label is looked up
    // as well.
    EXPECT_EQ(data.find("\"label\": \"Tutorial\"") != std::string::npos, c.added) << shown;
  }
}

// The event without an end was once listed as 13:00–13:00 and then failed the whole import.
TEST_F(CliTest, ImportIcsSkipsAnEventWithoutAnEndAndAddsTheOthers) {
  importSmallTerm();
  std::string text = kTimetable;
  // Inserted before the last END:VCALENDAR, which keeps the new event inside the calendar;
  // appended to the text, it would fall outside.
  text.insert(text.rfind("END:VCALENDAR"),
              "BEGIN:VEVENT\r\nUID:c@test\r\nSUMMARY:Algebra office hour\r\nDTSTART:20250304T130000\r\n"
              "END:VEVENT\r\n");
  const auto file = writeFile("timetable.ics", text);
  const CliRun dry = run({"import-ics", file.string(), "--dry-run"});
  EXPECT_THAT(dry.out, HasSubstr("2025-03-04  Algebra office hour: No end time"));
  EXPECT_THAT(dry.out, Not(HasSubstr("13:00–13:00")));
  const CliRun added = run({"import-ics", file.string(), "--yes"});
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_THAT(added.out, HasSubstr("Added 1 class meeting."));
}

// Two kinds of refusal: input that cannot be used ends with status 1, options that contradict each
// other with status 2. --yes is given throughout, so no run stops merely for want of an answer.
TEST_F(CliTest, ImportIcsRefusesBadInputAndChangesNothing) {
  importSmallTerm();
  // The line without a colon is the fourth, after BEGIN:VCALENDAR, VERSION and BEGIN:VEVENT, which
  // is the number the message must give.
  const auto damaged = writeFile("broken.ics",
                                 "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nno colon here\nEND:VEVENT\n"
                                 "END:VCALENDAR\n");
  const CliRun refused = run({"import-ics", damaged.string(), "--yes"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "broken.ics is damaged and could not be read (line 4).\n");

  const auto timetable = writeFile("timetable.ics", kTimetable);
  const CliRun unknown = run({"import-ics", timetable.string(), "--course", "Biology", "--yes"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "No course is called \"Biology\".\n");
  // The small term has no "Tutorial" of its own, so finding the word here would mean that a
  // refused import had saved the class.
  EXPECT_THAT(run({"export", "-"}).out, Not(HasSubstr("Tutorial")));
  EXPECT_EQ(run({"import-ics", timetable.string(), "--dry-run", "--yes"}).status, 2);
}

}  // namespace
}  // namespace orvane
