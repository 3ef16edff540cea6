/*
 * Plans how the patterns and exams read from a timetable become class meetings and exams of the
 * user's courses. A title is first matched to a course by name; what it adds to that name becomes
 * the meeting's label, and a title that matches none goes to a fallback course if one is given.
 * The plan lists every pattern, and meetingsToAdd then picks those worth storing.
 */
#include "calendar_files/timetable_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/records.h"

namespace orvane {
namespace {

using std::chrono::local_days;
using testing::makeCourse;
using testing::makeMeeting;

// Chosen to be confused: one name has accents, and another is the beginning of a third, so
// "Chemistry II lab" holds two names and has to go to the longer.
const std::vector<Course> kCourses = {makeCourse("Química Orgánica", 1), makeCourse("Chemistry", 2),
                                      makeCourse("Chemistry II", 3)};

TEST(TimetablePlanTest, ACourseIsFoundByTheNameItsTitleHoldsWithoutCaseOrAccents) {
  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
      {"QUIMICA ORGANICA - Teoría", 1},
      {"quimica orgánica", 1},
      {"Chemistry II lab", 3},  // the longest name that fits
      {"Chemistry", 2},
      {"History", std::nullopt},
  };
  for (const auto& [title, course] : cases) EXPECT_EQ(courseNamedIn(title, kCourses), course) << title;
}

// By default a Monday class from 9:00 (minute 540) to 10:30.
ClassPattern pattern(std::string summary, std::int64_t weekday = 1, std::int64_t start = 540) {
  ClassPattern p;
  p.weekday = weekday;
  p.startMinute = start;
  p.durationMinutes = 90;
  p.summary = std::move(summary);
  p.occurrences = 3;
  return p;
}

TEST(TimetablePlanTest, EachPatternBecomesAMeetingOfItsCourseLabelledByWhatTheTitleAddsToTheName) {
  Timetable timetable;
  timetable.patterns = {pattern("Química Orgánica - Teoría"), pattern("Chemistry", 2), pattern("Seminar", 3)};
  const TimetablePlan plan = planTimetable(timetable, kCourses, {}, 2, Catalogue("es"));
  ASSERT_EQ(plan.classes.size(), 3u);
  EXPECT_EQ(plan.classes[0].meeting.courseId, 1);
  EXPECT_EQ(plan.classes[0].meeting.label, "Teoría");
  EXPECT_EQ(plan.classes[1].meeting.label, "Clase");  // only the course's name: the usual label
  // A title that names no course goes to the one given, and keeps its title as the label.
  EXPECT_EQ(plan.classes[2].meeting.courseId, 2);
  EXPECT_EQ(plan.classes[2].meeting.label, "Seminar");
  // Without a fallback course the seminar stays in the plan with course id 0, which marks it as
  // having none.
  EXPECT_EQ(planTimetable(timetable, kCourses, {}, std::nullopt, Catalogue("en")).classes[2].meeting.courseId,
            0);
}

// Separators of more than one byte are taken whole, so what is left is whole characters.
TEST(TimetablePlanTest, ALabelLosesTheSeparatorsAroundItWholeAndKeepsTheRest) {
  const std::vector<Course> courses = {makeCourse("Linear Algebra", 1)};
  // Dashes and curly quotes share their first two bytes in UTF-8, so stripping byte by byte would
  // damage a quote next to a dash. Quotes are no separators: they stay, even when the name between
  // them is taken out.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Linear Algebra: “Problem class”", "“Problem class”"},
      {"Linear Algebra – Tutorial —", "Tutorial"},
      {"Linear Algebra · Lab · ", "Lab"},
      {"Linear Algebra — ‘Übung’ –", "‘Übung’"},
      {"„Linear Algebra“", "„“"},
  };
  for (const auto& [title, label] : cases) {
    Timetable timetable;
    timetable.patterns = {pattern(title)};
    EXPECT_EQ(planTimetable(timetable, courses, {}, 1, Catalogue("en")).classes[0].meeting.label, label) << title;
  }
}

TEST(TimetablePlanTest, MeetingsAlreadyThereOrWithoutACourseAreNotAdded) {
  Timetable timetable;
  // One of the four patterns is left to add: the first matches the stored meeting in course,
  // weekday and start, History has no course, and the last repeats the second's slot.
  timetable.patterns = {pattern("Chemistry", 1, 540), pattern("Chemistry", 2, 600), pattern("History", 4)};
  // The same slot twice in one file (two titles of one course) is added once.
  ClassPattern again = pattern("Chemistry lecture", 2, 600);
  timetable.patterns.push_back(again);
  const TimetablePlan plan =
      planTimetable(timetable, kCourses, {makeMeeting(2, 1, 540, 7)}, std::nullopt, Catalogue("en"));
  EXPECT_TRUE(plan.classes[0].alreadyThere);
  const std::vector<ClassMeeting> added = meetingsToAdd(plan.classes);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].weekday, 2);
  EXPECT_EQ(added[0].courseId, 2);
}

TEST(TimetablePlanTest, ExamsGoToTheCourseTheirTitleNames) {
  Timetable timetable;
  // The title decides even though course 1 is given as the fallback, and the exam keeps its whole
  // title as its name, unlike a class label.
  timetable.exams = {{"Chemistry II exam", local_days{std::chrono::year{2025} / 6 / 16}}};
  const TimetablePlan plan = planTimetable(timetable, kCourses, {}, 1, Catalogue("en"));
  ASSERT_EQ(plan.exams.size(), 1u);
  EXPECT_EQ(plan.exams[0].exam.courseId, 3);
  EXPECT_EQ(plan.exams[0].exam.name, "Chemistry II exam");
}

}  // namespace
}  // namespace orvane
