/*
 * Pins down the backup file format from both sides: the exact text written, and what the reader
 * accepts, fills in or refuses. Most refusal tests go through formatErrorOf, which turns the
 * outcome of a decode into a string, so that a table of inputs and expected messages can be
 * checked in one loop. backupWith supplies a valid frame, which leaves the members under test as
 * the only possible cause of an error.
 */
#include "backup/backup_codec.h"

#include <gtest/gtest.h>

#include "models/errors.h"
#include "support/records.h"

namespace orvane {
namespace {

using namespace std::chrono;

const LocalDateTime kExportedAt = local_days{2025y / 3 / 7} + hours{14} + minutes{30};

// Only FormatException is caught; another exception type escapes and fails the test. An input that
// is wrongly accepted yields "decoded", which matches none of the expected messages.
std::string formatErrorOf(std::string_view text) {
  try {
    decodeBackup(text);
  } catch (const FormatException& error) {
    return error.what();
  }
  return "decoded";
}

// A minimal file of the current version around the given members.
std::string backupWith(const std::string& members) {
  // The comma is added only when members follow: an empty argument gives
  // {"app":"quessa","version":4}, which is valid by itself.
  return R"({"app":"quessa","version":4)" + (members.empty() ? "" : "," + members) + "}";
}

// The whole text is compared, so a change to member order, indentation, a default value or the end
// of the file (no line break) shows up here.
TEST(BackupCodec, AnEmptyDataSetIsWrittenInFull) {
  EXPECT_EQ(encodeBackup(BackupData{}, kExportedAt), R"({
  "app": "quessa",
  "version": 4,
  "exportedAt": "2025-03-07T14:30:00.000",
  "courses": [],
  "exams": [],
  "topics": [],
  "sessions": [],
  "classMeetings": [],
  "tasks": [],
  "availability": {
    "1": 120,
    "2": 120,
    "3": 120,
    "4": 120,
    "5": 120,
    "6": 0,
    "7": 0
  },
  "settings": {
    "sessionMinutes": 50,
    "breakMinutes": 10,
    "studyStartMinute": 1080,
    "reminderMinutesBefore": 10
  }
})");
}

// Equality is tested by encoding the decoded data again. A value lost in the first encoding would
// be missing from both texts, so a few fields are also compared directly at the end.
TEST(BackupCodec, EncodingAndDecodingGivesTheSameRecords) {
  BackupData data;
  Course course = testing::makeCourse("Álgebra — “lineal”", 3);
  course.weeklyStudyHours = 0.1 + 0.2;  // a real that needs every digit to come back
  course.origin = CourseOrigin::imported;
  data.courses = {course};
  data.exams = {testing::makeExam(3, local_days{2025y / 6 / 20}, 4)};
  data.topics = {testing::makeTopic(3, "Groups", 5).withLastReviewedAt(kExportedAt + microseconds{7})};
  data.sessions = {testing::makeSession(3, local_days{2025y / 3 / 8}, 600, SessionStatus::done, 6)
                       .withTopicId(5)
                       .withSelfAssessment(4)};
  data.classMeetings = {testing::makeMeeting(3, 2, 540, 7)};
  // The line break and the quotes in the title need JSON escapes, and a lead time of 0 has to
  // survive as a value of its own.
  data.tasks = {testing::makeTask("Essay\n\"draft\"", kExportedAt, 8).withReminderMinutesBefore(0)};
  data.availability = Availability({{1, 30}, {7, 1440}});
  data.settings = PlannerSettings{25, 5, 540, 0};

  const std::string text = encodeBackup(data, kExportedAt);
  EXPECT_NE(text.find("Álgebra — “lineal”"), std::string::npos);  // non-ASCII written as is
  EXPECT_NE(text.back(), '\n');
  const BackupData back = decodeBackup(text);
  EXPECT_EQ(encodeBackup(back, kExportedAt), text);
  // The sum is 0.30000000000000004 as a double, so a writer that rounded it to 0.3 would fail this
  // exact comparison.
  EXPECT_EQ(back.courses.at(0).weeklyStudyHours, 0.1 + 0.2);
  // Seven microseconds would vanish if times were cut to the three decimals seen in
  // "14:30:00.000".
  EXPECT_EQ(back.topics.at(0).lastReviewedAt, kExportedAt + microseconds{7});
  EXPECT_EQ(back.sessions.at(0).date, local_days{2025y / 3 / 8});
}

TEST(BackupCodec, RefusesWhatIsNotOurBackup) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The version that was found follows this prefix as the file has it, and "null" stands for a
  // missing one.
  const std::string newer = "FormatException: This backup was made by a newer version of the app (backup v";
  // The checks run in order: valid JSON (including valid UTF-8), then the app name, then the
  // version. The version must be an integer, so 4.0 and "4" are refused too. The last case is 2^64
  // - 1, which would turn into -1 in a signed 64-bit integer and could pass for an old version.
  const Case cases[] = {
      {"not json", "FormatException: The file is not valid JSON."},
      {"", "FormatException: The file is not valid JSON."},
      {R"({"app":"quessa","version":4,"courses":[)", "FormatException: The file is not valid JSON."},
      {"{\"app\":\"quessa\",\"note\":\"\xff\"}", "FormatException: The file is not valid JSON."},
      {"[1,2]", "FormatException: This file is not a Quessa backup."},
      {R"({"app":"other","version":4})", "FormatException: This file is not a Quessa backup."},
      {R"({"app":7,"version":4})", "FormatException: This file is not a Quessa backup."},
      {R"({"version":4})", "FormatException: This file is not a Quessa backup."},
      {R"({"app":"quessa","version":5})", newer + "5, supported up to v4)."},
      {R"({"app":"quessa"})", newer + "null, supported up to v4)."},
      {R"({"app":"quessa","version":4.0})", newer + "4.0, supported up to v4)."},
      {R"({"app":"quessa","version":"4"})", newer + "4, supported up to v4)."},
      {R"({"app":"quessa","version":18446744073709551615})",
       newer + "18446744073709551615, supported up to v4)."},
  };
  for (const auto& c : cases) EXPECT_EQ(formatErrorOf(c.text), c.error) << c.text;
}

TEST(BackupCodec, DamagedContentIsReportedAsSuch) {
  const std::string damaged = "FormatException: The backup file is damaged and could not be read.";
  // Valid course members without a name, so the blank name and the absent name are the only faults
  // in the first two cases.
  const std::string course =
      R"("id":1,"credits":3,"startDate":"2025-01-01T00:00:00.000","endDate":"2025-02-01T00:00:00.000")";
  const std::pair<std::string, std::string> cases[] = {
      {backupWith(R"("courses":[{"name":" ",)" + course + "}]"), damaged},
      {backupWith(R"("courses":[{)" + course + "}]"), damaged},
      {backupWith(R"("courses":{})"), damaged},
      {backupWith(R"("courses":[1])"), damaged},
      {backupWith(R"("tasks":[{"id":1,"title":"  ","dueAt":"2025-01-01"}])"), damaged},
      {backupWith(R"("tasks":[{"id":1,"title":"T","dueAt":"2025-01-01","reminderMinutesBefore":-5}])"),
       damaged},
      {backupWith(R"("settings":{"sessionMinutes":0})"), damaged},
      {backupWith(R"("settings":[])"), damaged},
      {backupWith(
           R"("sessions":[{"id":1,"courseId":1,"date":"2025-01-01","startMinute":0,"durationMinutes":5,)"
           R"("type":"study","status":"Done"}])"),
       damaged},
      // The date reader's and the availability reader's own format errors pass through.
      {backupWith(R"("exams":[{"id":1,"courseId":1,"name":"E","date":"2025-13-45"}])"),
       "FormatException: Invalid date format: 2025-13-45"},
      {backupWith(R"("availability":{"monday":60})"), "FormatException: Invalid weekday number: \"monday\""},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(formatErrorOf(text), error) << text;
}

// A null list and an absent one both read as empty. The default availability is five days of 120
// minutes, hence 600 a week.
TEST(BackupCodec, OlderVersionsReadWithDefaults) {
  const BackupData data = decodeBackup(R"({"app":"quessa","version":1,"courses":null,"topics":[]})");
  EXPECT_TRUE(data.courses.empty());
  EXPECT_TRUE(data.classMeetings.empty());
  EXPECT_TRUE(data.tasks.empty());
  EXPECT_EQ(data.availability.weeklyMinutes(), 600);
  EXPECT_EQ(data.settings.toJson(), PlannerSettings::defaults().toJson());
}

TEST(BackupCodec, TheDataSetIdTravelsAsALastMemberThatOlderFilesLack) {
  BackupData data;
  data.dataSetId = "0123456789abcdef0123456789abcdef";
  const Json map = encodeBackupMap(data, kExportedAt);
  // Being last shows that the map keeps insertion order; sorted by key, "version" would come last.
  EXPECT_EQ(std::prev(map.end()).key(), "dataSetId");
  EXPECT_EQ(decodeBackup(encodeBackup(data, kExportedAt)).dataSetId, data.dataSetId);
  EXPECT_EQ(decodeBackup(backupWith("")).dataSetId, std::nullopt);
  // One that could not make event ids is passed over; the records are whole without it.
  for (const char* odd : {R"("dataSetId":7)", R"("dataSetId":"a b")", R"("dataSetId":"short")"})
    EXPECT_EQ(decodeBackup(backupWith(odd)).dataSetId, std::nullopt) << odd;
}

// The nesting would exhaust the stack of a reader that recursed once per level. The first text is
// valid JSON with an array at the top, hence the message about the wrong kind of file; the second
// gets as far as the course reader.
TEST(BackupCodec, DeepNestingIsRefusedWithoutCrashing) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(formatErrorOf(deep), "FormatException: This file is not a Quessa backup.");
  EXPECT_EQ(formatErrorOf(backupWith("\"courses\":" + deep)),
            "FormatException: The backup file is damaged and could not be read.");
}

}  // namespace
}  // namespace orvane
