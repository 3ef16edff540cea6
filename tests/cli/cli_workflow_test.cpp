// The command line end to end on a real data directory: what the window would have done, step by step.

#include <sys/stat.h>

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::CliRun;
using testing::CliTest;
using ::testing::ElementsAre;
using testing::kTermDay;
using testing::smallTerm;

Json parsed(const CliRun& run) {
  return Json::parse(run.out);
}

// The same steps through the core in this process, on a database of its own.
std::string exportedByTheCore(LocalDateTime planAt, std::int64_t doneId, LocalDateTime exportAt) {
  // The directory is declared before the database, so it is destroyed after it, once the database
  // object is gone.
  testing::TempDir dir;
  const auto database = AppDatabase::open(dir.path());
  MemoryPreferenceStore preferences;
  LocalDateTime now = planAt;
  // The clock reads `now` by reference. Assigning to it further down moves the time for the state
  // without building a new one.
  AppState state(*database, preferences, nullptr, [&] { return now; });
  state.load();
  // The order follows the command line steps: import, plan, mark done, export. The session is
  // marked here at the planning time, in the other run at 19:00. The review time is stored as
  // midnight of its day, so that hour does not show in the text.
  state.restoreBackup(smallTerm());
  state.generatePlan();
  state.markDone(doneId, 4);
  now = exportAt;
  return encodeBackup(state.exportBackup(), now);
}

TEST_F(CliTest, ImportPlanMarkDoneAndExportGiveExactlyWhatTheCoreGives) {
  importSmallTerm();
  const CliRun planned = run({"plan"}, "2025-03-07T08:00");
  ASSERT_EQ(planned.status, 0) << planned.err;
  // Fridays 7, 14 and 21 March, with the course running to the 21st.
  EXPECT_EQ(planned.out, "Planned 3 study sessions. Check the Calendar tab!\n");
  EXPECT_EQ(planned.err, "");

  // The same day as --from and --to gives exactly that day's sessions, here the one on Friday 7
  // March.
  const Json today = parsed(run({"sessions", "--json", "--from", "2025-03-07", "--to", "2025-03-07"}));
  ASSERT_EQ(today.size(), 1u);
  const std::int64_t sessionId = today[0]["id"];
  EXPECT_EQ(run({"done", std::to_string(sessionId), "4"}, "2025-03-07T19:00").status, 0);

  const CliRun exported = run({"export", (home.path() / "out.json").string()}, "2025-03-07T20:00");
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "");
  std::ifstream in(home.path() / "out.json", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // The comparison also covers the ids. `sessionId` comes from the command line's database and is
  // used in the other one, so both must number their planned sessions alike.
  EXPECT_EQ(text, exportedByTheCore(kTermDay + 8h, sessionId, kTermDay + 20h));

  // What the steps did, read back from the file.
  const Json backup = Json::parse(text);
  EXPECT_EQ(backup["exportedAt"], "2025-03-07T20:00:00.000");
  // Session 11 from the import and the three planned Fridays make four.
  EXPECT_EQ(backup["sessions"].size(), 4u);
  EXPECT_EQ(backup["sessions"][0]["id"], 11);  // the history stays
  EXPECT_EQ(backup["sessions"][1]["id"], sessionId);
  EXPECT_EQ(backup["sessions"][1]["status"], "done");
  EXPECT_EQ(backup["sessions"][1]["selfAssessment"], 4);
  EXPECT_EQ(backup["sessions"][1]["topicId"], 7);
  EXPECT_EQ(backup["topics"][0]["box"], 3);  // rated 4 in box 2
  EXPECT_EQ(backup["topics"][0]["lastReviewedAt"], "2025-03-07T00:00:00.000");
  EXPECT_EQ(backup["tasks"][0]["courseId"], nullptr);  // it named a course the file did not hold

  // Standard output carries the same text, byte for byte.
  EXPECT_EQ(run({"export", "-"}, "2025-03-07T20:00").out, text);
}

TEST_F(CliTest, ThePlanSpeaksTheStoredLanguageUnlessToldOtherwise) {
  // The preferences must be in place before the first run, so the test creates the data directory
  // itself instead of leaving that to the import.
  std::filesystem::create_directory(dataDir());
  writeFile("data/preferences.json", R"({"language_code": "es"})");
  importSmallTerm();
  EXPECT_EQ(run({"plan"}, "2025-03-07T08:00").out,
            "Se han planificado 3 sesiones de estudio. ¡Consulta el Calendario!\n");
  // --lang wins over the stored "es" for this run.
  EXPECT_EQ(run({"--lang", "en", "plan"}, "2025-03-07T08:00").out,
            "Planned 3 study sessions. Check the Calendar tab!\n");
}

// The two refusals need different data. Without a course the planner stops at the first reason;
// the import below then supplies a course but no free time, so the second reason is reached.
TEST_F(CliTest, APlanThatCannotStartSaysWhyOnStandardError) {
  const CliRun empty = run({"plan"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "Add a course first (Courses tab).\n");

  BackupData term = smallTerm();
  term.availability = Availability({});
  run({"import", writeFile("idle.json", encodeBackup(term, LocalDateTime{kTermDay})).string(), "--yes"});
  const CliRun idle = run({"--lang", "es", "plan"});
  EXPECT_EQ(idle.status, 1);
  EXPECT_EQ(idle.err, "Primero indica tu tiempo disponible para estudiar en Ajustes.\n");
}

TEST_F(CliTest, StatsNameEveryFigureAndGiveRecordsById) {
  importSmallTerm();
  run({"plan"}, "2025-03-07T08:00");
  const CliRun stats = run({"stats", "--json"}, "2025-03-07T09:00");
  ASSERT_EQ(stats.status, 0) << stats.err;
  const Json figures = parsed(stats);
  std::vector<std::string> names;
  for (const auto& [name, value] : figures.items()) names.push_back(name);
  // ElementsAre checks order and number as well as names, so a figure that is added, renamed or
  // moved fails here.
  EXPECT_THAT(names, ElementsAre("today", "streak", "todayProgress", "weekProgress", "doneMinutesLastDays",
                                 "averageRecall", "averageFocusMinutes", "masteredTopicCount", "upNext",
                                 "upcomingExams", "nextExamFor", "weeklyStudyDemandMinutes", "sessionsOn",
                                 "meetingsOn", "classMeetingsFor", "courseById", "upcomingPlanned",
                                 "upcomingTaskReminders", "examOutlooks", "studyHeatmap",
                                 "weeklyCourseMinutes", "recallByWeek", "comingDays"));
  const std::int64_t next = figures["upNext"];
  EXPECT_EQ(figures["today"], "2025-03-07T00:00:00.000");
  EXPECT_EQ(figures["streak"], 0);
  // Today's 50 minutes are the planned session of Friday 7 March. The week adds the 50 minutes
  // done on Wednesday, which gives 50 of 100.
  EXPECT_EQ(figures["todayProgress"], Json({{"doneMinutes", 0}, {"totalMinutes", 50}}));
  EXPECT_EQ(figures["weekProgress"], Json({{"doneMinutes", 50}, {"totalMinutes", 100}}));
  // The seven days end with today, oldest first: 1 March is index 0 and 7 March index 6, so the
  // session done on 5 March stands at index 4.
  EXPECT_EQ(figures["doneMinutesLastDays"], Json({0, 0, 0, 0, 50, 0, 0}));
  EXPECT_EQ(figures["averageRecall"], 3.0);
  EXPECT_EQ(figures["averageFocusMinutes"], 50.0);
  EXPECT_EQ(figures["sessionsOn"], Json({next}));
  // Records appear by id: 5 is the exam and 3 the course. In the maps below the course id is the
  // key, and JSON keys are strings, hence "3".
  EXPECT_EQ(figures["upcomingExams"], Json({5}));
  EXPECT_EQ(figures["nextExamFor"], Json({{"3", 5}}));
  EXPECT_EQ(figures["classMeetingsFor"], Json({{"3", Json::array()}}));
  EXPECT_EQ(figures["courseById"], Json({{"3", 3}}));
  // Three sessions are still planned, but the exam outlook below counts only 100 minutes. The exam
  // is 13 days ahead, on 20 March, so the Fridays 7 and 14 March count towards it and 21 March
  // comes too late.
  EXPECT_EQ(figures["upcomingPlanned"].size(), 3u);
  EXPECT_EQ(figures["upcomingTaskReminders"], Json::array());
  // 100 of the 891 minutes that 8 hours a week ask over the 13 days to the exam.
  EXPECT_EQ(figures["examOutlooks"], Json::parse(R"([{"examId": 5, "outlook": "atRisk", "plannedMinutes": 100,
      "neededMinutes": 891, "topicsCovered": 1, "topicsTotal": 1}])"));
  // The pictures' data: the session done on Wednesday, the plan's three Fridays.
  EXPECT_EQ(figures["studyHeatmap"]["minutes"].size() % 7, 0u);
  // Eight weeks end with the current one, so Wednesday's 50 minutes are in the last place. The
  // recall figure below uses the same index 7.
  EXPECT_EQ(figures["weeklyCourseMinutes"]["courses"][0]["doneMinutes"], Json({0, 0, 0, 0, 0, 0, 0, 50}));
  EXPECT_EQ(figures["recallByWeek"][7]["averageRating"], 3.0);
  EXPECT_EQ(figures["comingDays"].size(), 14u);
  // The 14 days start with today at index 0, so index 7 is Friday 14 March, the second planned
  // session.
  EXPECT_EQ(figures["comingDays"][7]["plannedMinutes"], 50);

  // Without --json the same figures, one per line.
  const CliRun lines = run({"stats"}, "2025-03-07T09:00");
  // The newline in front ties the name to the start of a line, so a longer name that ends the same
  // way cannot match.
  EXPECT_THAT(lines.out, ::testing::HasSubstr("\nupNext: " + std::to_string(next) + "\n"));
  EXPECT_THAT(lines.out, ::testing::HasSubstr("\naverageRecall: 3.0\n"));
}

TEST_F(CliTest, SessionsAreListedFromAndToTheDaysGiven) {
  importSmallTerm();
  run({"plan"}, "2025-03-07T08:00");
  // The sessions lie on 5, 7, 14 and 21 March. From the 8th two remain, and up to the 6th only the
  // one from the history.
  EXPECT_EQ(parsed(run({"sessions", "--json"})).size(), 4u);
  EXPECT_EQ(parsed(run({"sessions", "--json", "--from", "2025-03-08"})).size(), 2u);
  EXPECT_EQ(parsed(run({"sessions", "--json", "--to", "2025-03-06"})).size(), 1u);
  // The table shows minute 600 as 10:00 and puts "-" where a value is absent: this session has no
  // topic and no mark for being placed or added by hand. The 3 is its rating.
  EXPECT_EQ(run({"sessions", "--to", "2025-03-06"}).out,
            "11\t2025-03-05\t10:00\t50\tstudy\tdone\tAlgebra\t-\t3\t-\n");
}

TEST_F(CliTest, RemindersComeInFiringOrderWithTheirTexts) {
  importSmallTerm();
  run({"plan"}, "2025-03-07T08:00");
  // A lock left by an agent that was killed names no running agent.
  std::ofstream(dataDir() / "orvane-reminders.lock") << "999999999\norvane-reminders\nhost\n";

  // Both forms are asked for at the same time of day, since the reminders still to come depend on
  // it. Otherwise the line rebuilt from the JSON below might not be in the text.
  const CliRun listed = run({"reminders"}, "2025-03-07T09:00");
  const Json json = parsed(run({"reminders", "--json"}, "2025-03-07T09:00"));

  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_THAT(listed.out, ::testing::StartsWith("agent: not running\n"));
  EXPECT_EQ(json["agentRunning"], false);
  EXPECT_TRUE(json["agentPid"].is_null());
  const Json& reminders = json["reminders"];
  ASSERT_FALSE(reminders.empty());
  for (std::size_t i = 0; i < reminders.size(); ++i) {
    EXPECT_EQ(reminders[i]["kind"], "session");
    EXPECT_THAT(reminders[i]["title"].get<std::string>(), ::testing::StartsWith("Study time: Algebra"));
    // The times are compared as strings. That gives time order because year, month, day and hour
    // have a fixed width and stand from largest to smallest.
    EXPECT_GT(reminders[i]["at"].get<std::string>(), "2025-03-07T09:00");
    if (i > 0) {
      // Equal times are allowed, so two reminders may fire at the same moment.
      EXPECT_LE(reminders[i - 1]["at"], reminders[i]["at"]);
    }
  }
  const std::string firstLine = reminders[0]["at"].get<std::string>() + "\tsession\t" +
                                reminders[0]["title"].get<std::string>() + "\t" +
                                reminders[0]["body"].get<std::string>() + "\n";
  EXPECT_NE(listed.out.find(firstLine), std::string::npos) << listed.out;
}

TEST_F(CliTest, SkipAndMoveChangeOnlyThePlannedSession) {
  importSmallTerm();
  run({"plan"}, "2025-03-07T08:00");
  const Json planned = parsed(run({"sessions", "--json", "--from", "2025-03-07"}));
  const std::string first = std::to_string(planned[0]["id"].get<std::int64_t>());
  const std::string second = std::to_string(planned[1]["id"].get<std::int64_t>());
  EXPECT_EQ(run({"skip", first}).status, 0);
  // 1390 is the latest start for 50 minutes: the session ends exactly at 1440, the end of the day.
  EXPECT_EQ(run({"move", second, "2025-03-10", "1390"}).status, 0);
  const Json after = parsed(run({"sessions", "--json", "--from", "2025-03-07"}));
  EXPECT_EQ(after[0]["status"], "skipped");
  // The moved session goes from 14 to 10 March, still between 7 and 21 March, so it keeps its
  // place as the second entry.
  EXPECT_EQ(after[1]["date"], "2025-03-10T00:00:00.000");
  EXPECT_EQ(after[1]["startMinute"], 1390);
}

// Only HOME points to the data here. The missing directories above the default one are created
// too, unlike the parents of a directory named with --data-dir.
TEST_F(CliTest, WithoutADataDirectoryTheWindowsOneIsUsed) {
  const CliRun stats = testing::runCli({"stats"}, home.path());
  EXPECT_EQ(stats.status, 0) << stats.err;
  EXPECT_TRUE(std::filesystem::exists(home.path() / ".local/share/orvane-study/quessa.db"));
}

// Moving a session marks it as placed, and the planner leaves such a session alone until the mark
// is released.
TEST_F(CliTest, AMovedSessionStaysThroughPlanningAgainUntilReleased) {
  importSmallTerm();
  run({"plan"}, "2025-03-07T08:00");
  const std::int64_t id = parsed(run({"sessions", "--json", "--from", "2025-03-07"}))[0]["id"];
  const std::string idText = std::to_string(id);
  ASSERT_EQ(run({"move", idText, "2025-03-08", "600"}).status, 0);
  const std::string table = run({"sessions", "--from", "2025-03-08", "--to", "2025-03-08"}).out;
  EXPECT_EQ(table, idText + "\t2025-03-08\t10:00\t50\tstudy\tplanned\tAlgebra\tMatrices\t-\tplaced\n");

  const CliRun again = run({"plan"}, "2025-03-07T08:00");
  // The kept session is counted apart from the planned ones. Friday 7 March is free after the
  // move, so the planner again finds three sessions to plan.
  EXPECT_EQ(again.out, "Planned 3 study sessions. Kept 1 session you placed. Check the Calendar tab!\n");
  // The same id shows that the session itself was kept, not deleted and created again at the same
  // time.
  EXPECT_EQ(parsed(run({"sessions", "--json", "--from", "2025-03-08", "--to", "2025-03-08"}))[0]["id"], id);

  ASSERT_EQ(run({"release", idText}).status, 0);
  // After the release the key is gone from the JSON altogether; it is not written as false.
  EXPECT_FALSE(parsed(run({"sessions", "--json", "--from", "2025-03-08"}))[0].contains("placedByHand"));
  const CliRun twice = run({"release", idText});
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.err, "Bad state: The session was not placed by hand\n");
}

TEST_F(CliTest, AnAddedSessionStudiesThePlannersTopicAndCanBeResized) {
  importSmallTerm();
  const CliRun added = run({"add-session", "3", "2025-03-10", "1020", "45"});
  ASSERT_EQ(added.status, 0) << added.err;
  // The command prints the new session's id and a newline, and the newline is cut off so that the
  // id can be used as an argument.
  const std::string id = added.out.substr(0, added.out.size() - 1);
  EXPECT_EQ(run({"sessions", "--from", "2025-03-10"}).out,
            id + "\t2025-03-10\t17:00\t45\tstudy\tplanned\tAlgebra\tMatrices\t-\tadded\n");
  // Starting at 1020, 90 minutes end at 1110, well inside the day and within the 240 minutes a
  // session may last.
  ASSERT_EQ(run({"resize", id, "90"}).status, 0);
  const Json session = parsed(run({"sessions", "--json", "--from", "2025-03-10"}))[0];
  EXPECT_EQ(session["durationMinutes"], 90);
  EXPECT_EQ(session["addedByHand"], true);
  // A resize beyond four hours is refused and leaves the length.
  const CliRun late = run({"resize", id, "420"});
  // 1020 + 420 is exactly 1440, so the session would still fit inside the day. The refusal comes
  // from the length limit alone.
  EXPECT_EQ(late.status, 1);
  EXPECT_EQ(parsed(run({"sessions", "--json", "--from", "2025-03-10"}))[0]["durationMinutes"], 90);
  // Topic 7 belongs to course 3, so naming it is accepted.
  EXPECT_EQ(run({"add-session", "3", "2025-03-11", "600", "30", "--topic", "7"}).status, 0);
}

// Reopening also clears the rating to null. The second attempt is refused because the session is
// planned by then.
TEST_F(CliTest, ReopenPutsADoneSessionBackToPlanned) {
  importSmallTerm();
  const CliRun reopened = run({"reopen", "11"});
  ASSERT_EQ(reopened.status, 0) << reopened.err;
  EXPECT_EQ(reopened.out, "");
  // Nothing has been planned in this test, so session 11 is the only entry in the list.
  const Json session = parsed(run({"sessions", "--json"}))[0];
  EXPECT_EQ(session["status"], "planned");
  EXPECT_EQ(session["selfAssessment"], nullptr);
  const CliRun twice = run({"reopen", "11"});
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.err, "Bad state: Only done or skipped sessions can be reopened\n");
}

TEST_F(CliTest, EveryFileItWritesIsItsOwnersOnlyUnderTheUsualUmask) {
  // The child inherits this umask. Under 022 a file created with the common mode 0666 would become
  // 0644, so the stricter modes expected below must come from the program itself.
  const mode_t saved = ::umask(022);
  importSmallTerm();
  ASSERT_EQ(run({"plan"}, "2025-03-07T08:00").status, 0);  // a restore point
  ASSERT_EQ(run({"export-ics", (dataDir() / "term.ics").string()}, "2025-03-07T08:00").status, 0);
  ASSERT_EQ(run({"export", (home.path() / "backup.json").string()}, "2025-03-07T08:00").status, 0);
  ::umask(saved);
  // The recursive iterator gives what lies inside the directory but not the directory itself, so
  // that is added by hand, as is the export outside it.
  std::vector<std::filesystem::path> written{home.path() / "backup.json", dataDir()};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir()))
    written.push_back(entry.path());
  for (const auto& path : written) {
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 for directories, which
    // need the execute bit to be entered, and 0600 for files.
    EXPECT_EQ(status.st_mode & 0777, S_ISDIR(status.st_mode) ? 0700u : 0600u) << path;
  }
}

}  // namespace
}  // namespace orvane
