/*
 * Checks how records are read from JSON and written back, as a backup needs it. Reading fills
 * absent optional keys with defaults, converts older forms and throws on wrong types, unknown
 * names or impossible dates; writing gives one fixed form with a fixed key order. Most tests pass
 * a text through fromJson and then inspect the record or the text from toJson. Reading does not
 * check ranges: that is left to validate.
 */
#include <gtest/gtest.h>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/errors.h"
#include "models/exam.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {
namespace {

using namespace std::chrono;

// Exactly what the writer must produce: no spaces, keys in this order, and hours and credits as
// reals ("6.0") even when whole. The adjacent literals join into one line.
constexpr const char* kCourse =
    R"({"id":3,"name":"Álgebra","colorIndex":2,"credits":6.0,"lecturesPerWeek":2,"weeklyLectureHours":4.5,)"
    R"("weeklyStudyHours":9.0,"startDate":"2025-02-03T00:00:00.000","endDate":"2025-06-27T00:00:00.000",)"
    R"("origin":"imported"})";

// Reads a text into a record and writes it out again. Comparing the result with the input as text,
// not as parsed JSON, is what makes key order and number form count: 6 and 6.0 would be equal as
// values.
template <typename Record>
std::string roundTrip(const char* text) {
  return Record::fromJson(Json::parse(text)).toJson().dump();
}

TEST(RecordJson, WritesEveryRecordWithItsKeyOrderAndTypes) {
  EXPECT_EQ(roundTrip<Course>(kCourse), kCourse);
  const char* topic =
      R"({"id":1,"courseId":3,"name":"Groups","box":2,"lastReviewedAt":"2025-03-01T00:00:00.000"})";
  EXPECT_EQ(roundTrip<Topic>(topic), topic);
  const char* exam = R"({"id":4,"courseId":3,"name":"Final","date":"2025-06-20T00:00:00.000"})";
  EXPECT_EQ(roundTrip<Exam>(exam), exam);
  const char* meeting =
      R"({"id":5,"courseId":3,"weekday":2,"startMinute":540,"durationMinutes":90,"label":"Lab","location":"B12",)"
      R"("link":"https://example.org/room"})";
  EXPECT_EQ(roundTrip<ClassMeeting>(meeting), meeting);
  // An absent topic is written as null and its key stays; the same goes for a task's course and
  // completion.
  const char* session =
      R"({"id":6,"courseId":3,"topicId":null,"date":"2025-03-07T00:00:00.000","startMinute":1080,)"
      R"("durationMinutes":50,"type":"review","status":"done","selfAssessment":4})";
  EXPECT_EQ(roundTrip<StudySession>(session), session);
  const char* task =
      R"({"id":7,"title":"Essay","notes":"","courseId":null,"dueAt":"2025-03-07T09:30:00.000",)"
      R"("reminderMinutesBefore":15,"completedAt":null})";
  EXPECT_EQ(roundTrip<PlannerTask>(task), task);
  const char* settings =
      R"({"sessionMinutes":25,"breakMinutes":5,"studyStartMinute":540,"reminderMinutesBefore":0})";
  EXPECT_EQ(roundTrip<PlannerSettings>(settings), settings);
}

TEST(RecordJson, TheStudentsMarkOnASessionIsAMemberOnlyWhenSet) {
  // Left without its closing brace, so that each check can add members before closing it.
  const char* planned =
      R"({"id":6,"courseId":3,"topicId":null,"date":"2025-03-07T00:00:00.000","startMinute":1080,)"
      R"("durationMinutes":50,"type":"study","status":"planned","selfAssessment":null)";
  const std::string placed = std::string(planned) + R"(,"placedByHand":true})";
  EXPECT_FALSE(StudySession::fromJson(Json::parse(std::string(planned) + "}")).placedByHand);
  EXPECT_EQ(roundTrip<StudySession>(placed.c_str()), placed);
  // An explicit false is read but not written back, so the text comes out the same as if the key
  // had never been there.
  EXPECT_EQ(roundTrip<StudySession>((std::string(planned) + R"(,"placedByHand":false})").c_str()),
            std::string(planned) + "}");
  // A number is not taken for a boolean, not even 1.
  EXPECT_THROW(StudySession::fromJson(Json::parse(std::string(planned) + R"(,"placedByHand":1})")),
               TypeError);
  // The two marks are separate: a session placed by hand is not thereby one added by hand, as the
  // check after next shows.
  const std::string added = std::string(planned) + R"(,"placedByHand":true,"addedByHand":true})";
  EXPECT_TRUE(StudySession::fromJson(Json::parse(added)).addedByHand);
  EXPECT_FALSE(StudySession::fromJson(Json::parse(placed)).addedByHand);
  EXPECT_EQ(roundTrip<StudySession>(added.c_str()), added);
}

TEST(RecordJson, NumbersConvertBetweenIntegerAndReal) {
  // A whole real is accepted as an id, and a colour index is cut towards zero: -2.7 gives -2,
  // where rounding would give -3. The integer credits come out as "4.0". The study hours are
  // absent and follow from the credits: 4 times 2 gives 8.0.
  const Course c = Course::fromJson(Json::parse(
      R"({"id":7.0,"name":"A","credits":4,"startDate":"2025-01-01","endDate":"2025-02-01","colorIndex":-2.7})"));
  EXPECT_EQ(c.id, 7);
  EXPECT_EQ(c.colorIndex, -2);
  EXPECT_EQ(c.toJson()["credits"].dump(), "4.0");
  EXPECT_EQ(c.toJson()["weeklyStudyHours"].dump(), "8.0");
}

// Unlike the colour index, an id is not cut to a whole number: 1.5 read as 1 would silently point
// to a different record. This holds for references to other records as well as for a record's own
// id.
TEST(RecordJson, AnIdThatIsNoWholeNumberNamesNoRecord) {
  const std::pair<const char*, std::function<void()>> reads[] = {
      {"course id",
       [] {
         Course::fromJson(Json::parse(
             R"({"id":1.5,"name":"A","credits":4,"startDate":"2025-01-01","endDate":"2025-02-01"})"));
       }},
      {"topic's course", [] { Topic::fromJson(Json::parse(R"({"id":1,"courseId":2.5,"name":"T"})")); }},
      {"session's topic",
       [] {
         StudySession::fromJson(
             Json::parse(R"({"id":1,"courseId":1,"topicId":0.5,"date":"2025-01-01",)"
                         R"("startMinute":0,"durationMinutes":5,"type":"study","status":"done"})"));
       }},
      {"task's course",
       [] {
         PlannerTask::fromJson(Json::parse(R"({"id":1,"title":"T","dueAt":"2025-01-01","courseId":1.25})"));
       }},
  };
  for (const auto& [what, read] : reads) EXPECT_THROW(read(), TypeError) << what;
}

TEST(RecordJson, CourseFillsWeeklyHoursFromOlderForms) {
  // Older texts give hours per credit, which are multiplied out: 3 credits times 2 make 6 lecture
  // hours, and 3 times 1.5 make 4.5 study hours.
  const Course perCredit = Course::fromJson(
      Json::parse(R"({"id":1,"name":"A","credits":3,"classHoursPerCredit":2,"selfStudyHoursPerCredit":1.5,)"
                  R"("startDate":"2025-01-01","endDate":"2025-02-01"})"));
  EXPECT_DOUBLE_EQ(perCredit.weeklyLectureHours, 6);
  EXPECT_DOUBLE_EQ(perCredit.weeklyStudyHours, 4.5);
  // The old keys are only read; what is written has the weekly hours alone.
  EXPECT_FALSE(perCredit.toJson().contains("classHoursPerCredit"));

  // With neither form present, each credit counts as one lecture hour and two study hours a week,
  // so 3 credits give 3 and 6.
  const Course bare = Course::fromJson(
      Json::parse(R"({"id":1,"name":"A","credits":3,"startDate":"2025-01-01","endDate":"2025-02-01"})"));
  EXPECT_DOUBLE_EQ(bare.weeklyLectureHours, 3);
  EXPECT_DOUBLE_EQ(bare.weeklyStudyHours, 6);
  EXPECT_EQ(bare.origin, CourseOrigin::created);
  EXPECT_EQ(bare.lecturesPerWeek, 0);
}

TEST(RecordJson, CalendarDaysDropTheirTime) {
  // An exam has only a day, so 17:45 is cut off. Otherwise comparing it with the midnight of the
  // same day would fail.
  const Exam exam =
      Exam::fromJson(Json::parse(R"({"id":1,"courseId":1,"name":"X","date":"2025-03-07T17:45:00"})"));
  EXPECT_EQ(exam.date, local_days{2025y / 3 / 7});
  const Topic topic = Topic::fromJson(
      Json::parse(R"({"id":1,"courseId":1,"name":"X","lastReviewedAt":"2025-03-07T17:45:00.000"})"));
  EXPECT_EQ(topic.lastReviewedAt, local_days{2025y / 3 / 7} + hours{17} + minutes{45});  // a timestamp stays
}

TEST(RecordJson, OptionalKeysTakeTheirDefaults) {
  const Topic topic =
      Topic::fromJson(Json::parse(R"({"id":1,"courseId":1,"name":"X","lastReviewedAt":null})"));
  EXPECT_EQ(topic.box, 1);
  EXPECT_EQ(topic.lastReviewedAt, std::nullopt);

  // An absent label becomes "Lecture", while a location of null is treated like the absent link
  // and becomes empty.
  const ClassMeeting meeting = ClassMeeting::fromJson(Json::parse(
      R"({"id":1,"courseId":1,"weekday":1,"startMinute":0,"durationMinutes":60,"location":null})"));
  EXPECT_EQ(meeting.label, "Lecture");
  EXPECT_EQ(meeting.location, "");
  EXPECT_EQ(meeting.link, "");

  const PlannerTask task = PlannerTask::fromJson(
      Json::parse(R"({"id":1,"title":"T","notes":null,"dueAt":"2025-03-07T09:00:00"})"));
  EXPECT_EQ(task.notes, "");
  // The key is still written when there is no value, with null in it.
  EXPECT_EQ(task.toJson()["completedAt"], nullptr);

  const PlannerSettings empty = PlannerSettings::fromJson(Json::object());
  EXPECT_EQ(empty.toJson(), PlannerSettings::defaults().toJson());
  // Reading accepts a value that is out of range, and only validate refuses it. Code that reads
  // settings from outside has to call both.
  const PlannerSettings zero = PlannerSettings::fromJson(Json::parse(R"({"sessionMinutes":0})"));
  EXPECT_EQ(zero.sessionMinutes, 0);
  EXPECT_THROW(zero.validate(), ArgumentError);
}

TEST(RecordJson, MalformedObjectsFailWholly) {
  // Lacks the opening brace, the id and the status. Each row supplies these, so that what it gets
  // wrong or leaves out is the only fault.
  const char* session =
      R"("courseId":1,"date":"2025-03-07","startMinute":0,"durationMinutes":50,"type":"study")";
  struct Case {
    std::string text;
    const char* why;
  };
  // Wrong types are not converted: the text "1" and true are no numbers. 1e30 is a number but too
  // large for an integer id, and is refused rather than cut to fit.
  const Case typeErrors[] = {
      {std::string(R"({"id":1,)") + session + "}", "missing status"},
      {std::string(R"({"id":null,"status":"done",)") + session + "}", "null id"},
      {std::string(R"({"id":"1","status":"done",)") + session + "}", "text for a number"},
      {std::string(R"({"id":true,"status":"done",)") + session + "}", "boolean for a number"},
      {std::string(R"({"id":1e30,"status":"done",)") + session + "}", "number out of range"},
      {std::string(R"({"id":1,"status":5,)") + session + "}", "number for text"},
      {"[]", "not an object"},
  };
  for (const auto& c : typeErrors)
    EXPECT_THROW(StudySession::fromJson(Json::parse(c.text)), TypeError) << c.why;

  // The type is right here but the name is unknown, which is a different error. Names are compared
  // with their case, so "Done" is not "done".
  EXPECT_THROW(
      StudySession::fromJson(Json::parse(std::string(R"({"id":1,"status":"Done",)") + session + "}")),
      ArgumentError);
  EXPECT_THROW(
      Course::fromJson(Json::parse(
          R"({"id":1,"name":"A","credits":3,"startDate":"2025-01-01","endDate":"2025-02-01","origin":"archived"})")),
      ArgumentError);
  // A text that is no date throws a third type. Month 13 and day 45 are refused and not carried
  // over into the next year.
  EXPECT_THROW(Exam::fromJson(Json::parse(R"({"id":1,"courseId":1,"name":"X","date":"2025-13-45"})")),
               FormatException);
}

}  // namespace
}  // namespace orvane
