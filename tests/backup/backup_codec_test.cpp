/*
 * Pins down the JSON text that encodeBackup writes and what decodeBackup accepts or refuses.
 * Refusals are checked by their full message: formatErrorOf turns a decoding into one string, so
 * tables can pair an input with the text expected for it. Inputs are built in layers: backupWith
 * puts members into a version 4 frame, and termWith adds a course and a topic that the records
 * from sessionWith and meetingWith can refer to. The cases go from the frame through single
 * records and their references to size, older versions and nesting.
 */
#include "backup/backup_codec.h"

#include <gtest/gtest.h>

#include "models/errors.h"
#include "support/records.h"

namespace orvane {
namespace {

using namespace std::chrono;

const LocalDateTime kExportedAt = local_days{2025y / 3 / 7} + hours{14} + minutes{30};

// Only a FormatException is turned into text; another exception type escapes and fails the test,
// so a match also proves the type. "decoded" cannot be confused with a refusal, since those
// messages begin with "FormatException: ".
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
  // The members are raw JSON text without outer braces or a leading comma. The comma is added only
  // when there are some, so an empty string gives {"app":"quessa","version":4}, which still
  // parses.
  return R"({"app":"quessa","version":4)" + (members.empty() ? "" : "," + members) + "}";
}

// The whole text is compared, so key order, the two-space indent and the missing final line break
// are all part of the format. Empty lists are written out, not left out, while an unset data set
// id leaves no member behind.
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

TEST(BackupCodec, EncodingAndDecodingGivesTheSameRecords) {
  BackupData data;
  Course course = testing::makeCourse("Álgebra — “lineal”", 3);
  course.weeklyStudyHours = 0.1 + 0.2;  // a real that needs every digit to come back
  course.origin = CourseOrigin::imported;
  data.courses = {course};
  data.exams = {testing::makeExam(3, local_days{2025y / 6 / 20}, 4)};
  // Seven microseconds are finer than the three decimals seen in exportedAt, so a writer that
  // stopped at milliseconds would lose them.
  data.topics = {testing::makeTopic(3, "Groups", 5).withLastReviewedAt(kExportedAt + microseconds{7})};
  data.sessions = {testing::makeSession(3, local_days{2025y / 3 / 8}, 600, SessionStatus::done, 6)
                       .withTopicId(5)
                       .withSelfAssessment(4)};
  data.classMeetings = {testing::makeMeeting(3, 2, 540, 7)};
  data.tasks = {testing::makeTask("Essay\n\"draft\"", kExportedAt, 8).withReminderMinutesBefore(0)};
  data.availability = Availability({{1, 30}, {7, 1440}});
  data.settings = PlannerSettings{25, 5, 540, 0};

  const std::string text = encodeBackup(data, kExportedAt);
  EXPECT_NE(text.find("Álgebra — “lineal”"), std::string::npos);  // non-ASCII written as is
  EXPECT_NE(text.back(), '\n');
  const BackupData back = decodeBackup(text);
  // Encoding again compares every written field without needing equality on the records. A field
  // that the encoder leaves out would be absent from both texts, so a new field also needs a
  // direct check like those below.
  EXPECT_EQ(encodeBackup(back, kExportedAt), text);
  // Exact equality of doubles is intended: 0.1 + 0.2 is 0.30000000000000004, and a value shortened
  // to 0.3 would differ.
  EXPECT_EQ(back.courses.at(0).weeklyStudyHours, 0.1 + 0.2);
  EXPECT_EQ(back.topics.at(0).lastReviewedAt, kExportedAt + microseconds{7});
  EXPECT_EQ(back.sessions.at(0).date, local_days{2025y / 3 / 8});
}

TEST(BackupCodec, RefusesWhatIsNotOurBackup) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string newer = "FormatException: This backup was made by a newer version of the app (backup v";
  // The byte \xff never occurs in valid UTF-8, so that text fails as JSON before its app name
  // counts. The version must be written as an integer: 4.0 is refused although it equals 4.
  // 18446744073709551615 is 2^64 - 1; squeezed into a signed 64-bit integer it would become -1 and
  // pass for an old version instead of a newer one.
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
      {R"({"app":"quessa"})",
       "FormatException: This backup does not say which version of the backup format it is in."},
      {R"({"app":"quessa","version":4.0})",
       "FormatException: The backup's format version must be a whole number, not 4.0."},
      {R"({"app":"quessa","version":"4"})",
       "FormatException: The backup's format version must be a whole number, not \"4\"."},
      {R"({"app":"quessa","version":18446744073709551615})",
       newer + "18446744073709551615, supported up to v4)."},
  };
  for (const auto& c : cases) EXPECT_EQ(formatErrorOf(c.text), c.error) << c.text;
}

// Here a whole section has the wrong shape or value, so there is no record to name and the general
// message is expected.
TEST(BackupCodec, DamagedContentIsReportedAsSuch) {
  const std::string damaged = "FormatException: The backup file is damaged and could not be read.";
  const std::pair<std::string, std::string> cases[] = {
      {backupWith(R"("courses":{})"), damaged},
      {backupWith(R"("settings":{"sessionMinutes":0})"), damaged},
      {backupWith(R"("settings":[])"), damaged},
      // The availability reader's own format error passes through.
      {backupWith(R"("availability":{"monday":60})"), "FormatException: Invalid weekday number: \"monday\""},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(formatErrorOf(text), error) << text;
}

// A backup of one course (id 1) with one topic (id 2), and `members` added.
std::string termWith(const std::string& members) {
  // Records added here may name course 1 and topic 2 and pass the reference checks. The added
  // members must not repeat "courses" or "topics", which are already written.
  return backupWith(
      R"("courses":[{"id":1,"name":"A","credits":3,"startDate":"2025-01-01","endDate":"2025-02-01"}],)"
      R"("topics":[{"id":2,"courseId":1,"name":"T"}])" +
      (members.empty() ? "" : "," + members));
}

// The fixed part ends in a comma, so the fields must not be empty. It already sets the status to
// "done"; a case that passes "status":"Done" writes the key twice, and its expected error shows
// that the later value counts.
std::string sessionWith(const std::string& fields) {
  return R"("sessions":[{"id":5,"courseId":1,"date":"2025-01-01","startMinute":600,"durationMinutes":50,)"
         R"("type":"study","status":"done",)" +
         fields + "}]";
}

std::string meetingWith(const std::string& fields) {
  return R"("classMeetings":[{"id":6,"courseId":1,)" + fields + "}]";
}

TEST(BackupCodec, TheFirstRecordThatBreaksTheRulesOfItsKindIsNamed) {
  const std::string course =
      R"("credits":3,"startDate":"2025-01-01T00:00:00.000","endDate":"2025-02-01T00:00:00.000")";
  // The record is named by its id where that can be read, as in "Course 1". Where it cannot, as
  // with the bare 1 or the id 1.5, its position counted from one is used: "Course number 1".
  const auto refused = [](const std::string& record, const std::string& cause) {
    return "FormatException: " + record + " in the backup is not valid, so nothing was imported: " + cause;
  };
  // A record's own rules come before its references: exam 1 and topic 2 name a course that their
  // backups lack, yet the date and the box are what is reported. The latest start depends on the
  // length: a session of 50 minutes may start at 1440 - 50 = 1390 at most, so 1440 is out of
  // range.
  const std::pair<std::string, std::string> cases[] = {
      {backupWith(R"("courses":[{"id":1,"name":" ",)" + course + "}]"),
       refused("Course 1", "Invalid argument(s): Course name cannot be empty")},
      {backupWith(R"("courses":[{"id":1,)" + course + "}]"),
       refused("Course 1", "Missing value for \"name\"")},
      {backupWith(R"("courses":[1])"), refused("Course number 1", "A course must be a JSON object")},
      {backupWith(R"("courses":[{"id":1.5,"name":"A",)" + course + "}]"),
       refused("Course number 1", "The value of \"id\" is not a whole number")},
      {backupWith(R"("courses":[{"id":1,"name":"A","colorIndex":1000000,)" + course + "}]"),
       refused("Course 1", "Invalid argument (colorIndex): must pick one of the 8 course colours: 1000000")},
      {backupWith(R"("courses":[{"id":1,"name":"A",)" + course + R"(},{"id":1,"name":"B",)" + course + "}]"),
       refused("Course 1", "Invalid argument(s): another course in the backup has the same id")},
      {backupWith(R"("tasks":[{"id":1,"title":"  ","dueAt":"2025-01-01"}])"),
       refused("Task 1", "Invalid argument(s): Task title cannot be empty")},
      {backupWith(R"("tasks":[{"id":1,"title":"T","dueAt":"2025-01-01","reminderMinutesBefore":-5}])"),
       refused("Task 1", "Invalid argument(s): The reminder must be before the due time")},
      {backupWith(R"("exams":[{"id":1,"courseId":1,"name":"E","date":"2025-13-45"}])"),
       refused("Exam 1", "FormatException: Invalid date format: 2025-13-45")},
      {termWith(R"("exams":[{"id":3,"courseId":9,"name":"E","date":"2025-01-20"}])"),
       refused("Exam 3", "Invalid argument(s): its course 9 is not in the backup")},
      {termWith(sessionWith(R"("selfAssessment":6)")),
       refused("Session 5", "RangeError (selfAssessment): Invalid value: Not in inclusive range 1..5: 6")},
      {termWith(sessionWith(R"("selfAssessment":-1)")),
       refused("Session 5", "RangeError (selfAssessment): Invalid value: Not in inclusive range 1..5: -1")},
      {termWith(sessionWith(R"("status":"Done")")),
       refused("Session 5", "Invalid argument (name): No enum value with that name: \"Done\"")},
      {termWith(R"("sessions":[{"id":5,"courseId":1,"date":"2025-01-01","startMinute":1440,)"
                R"("durationMinutes":50,"type":"study","status":"planned"}])"),
       refused(
           "Session 5",
           "RangeError (startMinute): The session must fit inside the day: Not in inclusive range 0..1390: "
           "1440")},
      {termWith(R"("sessions":[{"id":5,"courseId":1,"date":"2025-01-01","startMinute":600,)"
                R"("durationMinutes":-50,"type":"study","status":"planned"}])"),
       refused("Session 5",
               "RangeError (durationMinutes): Invalid value: Not in inclusive range 1..1440: -50")},
      {termWith(sessionWith(R"("topicId":7)")),
       refused("Session 5", "Invalid argument(s): its topic 7 is not in the backup")},
      {termWith(meetingWith(R"("weekday":0,"startMinute":600,"durationMinutes":60)")),
       refused("Class meeting 6", "Invalid argument(s): Pick a weekday")},
      {termWith(meetingWith(R"("weekday":8,"startMinute":600,"durationMinutes":60)")),
       refused("Class meeting 6", "Invalid argument(s): Pick a weekday")},
      {termWith(meetingWith(R"("weekday":1,"startMinute":1000000000,"durationMinutes":60)")),
       refused("Class meeting 6", "Invalid argument(s): Start time must be within the day")},
      {termWith(meetingWith(R"("weekday":1,"startMinute":600,"durationMinutes":-5)")),
       refused("Class meeting 6", "Invalid argument(s): Class length must be above 0")},
      {backupWith(R"("topics":[{"id":2,"courseId":1,"name":"T","box":9}])"),
       refused("Topic 2", "Invalid argument (box): must be between 1 and 4: 9")},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(formatErrorOf(text), error) << text;
  // A task may name a course the backup lacks: the restore detaches it.
  EXPECT_NO_THROW(
      decodeBackup(termWith(R"("tasks":[{"id":1,"title":"T","dueAt":"2025-01-01","courseId":9}])")));
}

TEST(BackupCodec, AnObjectOfManyMembersIsRefusedAsItIsRead) {
  std::string members;
  // Gives "k0":0,"k1":0 and so on. The keys all differ, so no two members can fall together and
  // bring the count back under the limit of 64.
  for (int i = 0; i < 100000; ++i) members += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  EXPECT_EQ(formatErrorOf(backupWith(R"("note":{)" + members + "}")),
            "FormatException: The file holds an object of more than 64 members, which no backup has.");
  // As many members as any record has are read as before.
  EXPECT_EQ(formatErrorOf(termWith("")), "decoded");
}

TEST(BackupCodec, OlderVersionsReadWithDefaults) {
  const BackupData data = decodeBackup(R"({"app":"quessa","version":1,"courses":null,"topics":[]})");
  EXPECT_TRUE(data.courses.empty());
  EXPECT_TRUE(data.classMeetings.empty());
  EXPECT_TRUE(data.tasks.empty());
  // The default week: five days of 120 minutes and two of none make 600.
  EXPECT_EQ(data.availability.weeklyMinutes(), 600);
  EXPECT_EQ(data.settings.toJson(), PlannerSettings::defaults().toJson());
}

TEST(BackupCodec, TheDataSetIdTravelsAsALastMemberThatOlderFilesLack) {
  BackupData data;
  data.dataSetId = "0123456789abcdef0123456789abcdef";
  const Json map = encodeBackupMap(data, kExportedAt);
  // Being last shows that the map keeps the order of insertion; sorted by name, "dataSetId" would
  // come before "exams".
  EXPECT_EQ(std::prev(map.end()).key(), "dataSetId");
  EXPECT_EQ(decodeBackup(encodeBackup(data, kExportedAt)).dataSetId, data.dataSetId);
  EXPECT_EQ(decodeBackup(backupWith("")).dataSetId, std::nullopt);
  // One that could not make event ids is passed over; the records are whole without it.
  for (const char* odd : {R"("dataSetId":7)", R"("dataSetId":"a b")", R"("dataSetId":"short")"})
    EXPECT_EQ(decodeBackup(backupWith(odd)).dataSetId, std::nullopt) << odd;
}

TEST(BackupCodec, DeepNestingIsRefusedWithoutCrashing) {
  // The brackets balance, so this is valid JSON 100000 levels deep. Code that recursed once per
  // level could run out of stack on it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(formatErrorOf(deep), "FormatException: This file is not a Quessa backup.");
  // The outermost bracket passes as the list of courses. Its first element is again an array, so
  // the refusal names course number 1 and the deeper levels do not matter.
  EXPECT_EQ(
      formatErrorOf(backupWith("\"courses\":" + deep)),
      "FormatException: Course number 1 in the backup is not valid, so nothing was imported: A course must "
      "be a JSON object");
}

}  // namespace
}  // namespace orvane
