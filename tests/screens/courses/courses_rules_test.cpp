// The course screens' rules without widgets.

#include <gtest/gtest.h>

#include "i18n/catalogue.h"

#include "screens/courses/courses_rules.h"
#include "support/records.h"

namespace orvane::screens {
namespace {

using testing::makeMeeting;

// One row pairs a check with an input and its expected verdict. Holding the check as a plain
// function pointer lets checks of different kinds share one table and one loop, as long as each
// takes a string_view and returns a FieldProblem.
struct CheckCase {
  FieldProblem (*check)(std::string_view);
  const char* input;
  FieldProblem expected;
};

// The rows pin the edges of each check. Surrounding spaces are ignored, and a decimal may use a
// point or a comma. "inf" is refused although common number parsers read it as a value. "1.234,5"
// is refused because it mixes both separators. Twenty nines do not fit a 64-bit integer, whose
// largest value has 19 digits, so that row must end in a refusal and not in a wrapped or clamped
// number.
TEST(CourseFieldChecks, AcceptAndRefuseAsTheFormSays) {
  const CheckCase cases[] = {
      {checkRequired, "", FieldProblem::required},
      {checkRequired, "   ", FieldProblem::required},
      {checkRequired, " Algebra ", FieldProblem::none},
      {checkPositiveNumber, "0", FieldProblem::numberAboveZero},
      {checkPositiveNumber, "-1", FieldProblem::numberAboveZero},
      {checkPositiveNumber, "abc", FieldProblem::numberAboveZero},
      {checkPositiveNumber, "", FieldProblem::numberAboveZero},
      {checkPositiveNumber, "inf", FieldProblem::numberAboveZero},
      {checkPositiveNumber, "2.5", FieldProblem::none},
      {checkPositiveNumber, " 2,5 ", FieldProblem::none},
      {checkNonNegativeInt, "1.5", FieldProblem::wholeNumber},
      {checkNonNegativeInt, "-1", FieldProblem::wholeNumber},
      {checkNonNegativeInt, "x", FieldProblem::wholeNumber},
      {checkNonNegativeInt, " 0 ", FieldProblem::none},
      {checkNonNegativeInt, "12", FieldProblem::none},
      {checkNonNegativeInt, "+3", FieldProblem::none},
      {checkNonNegativeInt, "-0", FieldProblem::none},
      {checkNonNegativeInt, "+-1", FieldProblem::wholeNumber},
      {checkNonNegativeInt, "1 2", FieldProblem::wholeNumber},
      {checkNonNegativeInt, "99999999999999999999", FieldProblem::wholeNumber},
      {checkNonNegativeNumber, "0", FieldProblem::none},
      {checkNonNegativeNumber, "0,5", FieldProblem::none},
      {checkNonNegativeNumber, "-0.5", FieldProblem::number},
      {checkNonNegativeNumber, "1.234,5", FieldProblem::number},
  };
  // The streamed input names the failing row, since all rows share this one line.
  for (const CheckCase& c : cases) EXPECT_EQ(c.check(c.input), c.expected) << c.input;
  EXPECT_EQ(fieldProblemText(FieldProblem::numberAboveZero, Catalogue("en")), "Enter a number above 0");
  EXPECT_EQ(fieldProblemText(FieldProblem::wholeNumber, Catalogue("es")), "Número entero");
  // A field without a problem gets empty text, so a caller can show the result without testing for
  // none first.
  EXPECT_TRUE(fieldProblemText(FieldProblem::none, Catalogue("en")).empty());
}

TEST(EditorNumber, WholeValuesWithoutDecimalsAndTheShortestTextOtherwise) {
  EXPECT_EQ(editorNumber(3.0, "."), "3");
  EXPECT_EQ(editorNumber(2.5, ","), "2,5");
  EXPECT_EQ(editorNumber(0.75, "."), "0.75");
  // In doubles 0.1 + 0.2 is not 0.3, and the shortest text that reads back to the same value needs
  // 17 digits. Rounding it for looks would change the stored number once the field is saved again.
  EXPECT_EQ(editorNumber(0.1 + 0.2, "."), "0.30000000000000004");
  // 1e20 is whole but larger than a 64-bit integer can hold, so the integer form cannot come from
  // a plain cast to one.
  EXPECT_EQ(editorNumber(1e20, "."), "100000000000000000000");
}

TEST(StudyHoursFromCredits, TwiceTheCreditsWhenTheyReadAboveZero) {
  EXPECT_EQ(studyHoursFromCredits("4", "."), "8");
  EXPECT_EQ(studyHoursFromCredits("2,25", ","), "4,5");
  EXPECT_FALSE(studyHoursFromCredits("0", "."));
  EXPECT_FALSE(studyHoursFromCredits("x", "."));
}

TEST(Timetable, SummaryAndMatchingOfTheLectureFields) {
  const std::vector<ClassMeeting> two{makeMeeting(1, 1, 540), makeMeeting(1, 3, 540)};  // 90 min each
  // Two meetings of 90 minutes make 180 minutes, shown as "3 h" without a decimal. The single
  // meeting below gives 1.5 h and the singular "clase".
  EXPECT_EQ(timetableSummary(two, ".", Catalogue("en")), "Timetable adds up to 3 h a week across 2 classes.");
  EXPECT_EQ(timetableSummary({two[0]}, ",", Catalogue("es")),
            "El horario suma 1,5 h a la semana en 1 clase.");
  // Hours are compared as a number, so "3" and "3,0" both match, while the class count is read as
  // a whole number: " 2 " passes and "2.0" does not. Both fields have to agree with the timetable,
  // and an empty field never counts as agreement.
  EXPECT_TRUE(lectureFieldsMatchTimetable("3", " 2 ", two));
  EXPECT_TRUE(lectureFieldsMatchTimetable("3,0", "2", two));
  EXPECT_FALSE(lectureFieldsMatchTimetable("2", "2", two));
  EXPECT_FALSE(lectureFieldsMatchTimetable("3", "3", two));
  EXPECT_FALSE(lectureFieldsMatchTimetable("3", "2.0", two));
  EXPECT_FALSE(lectureFieldsMatchTimetable("", "2", two));
}

TEST(CourseCardTexts, DaysAndBadge) {
  EXPECT_EQ(daysText(0, Catalogue("en")), "0 days");
  EXPECT_EQ(daysText(1, Catalogue("en")), "1 day");
  EXPECT_EQ(daysText(1, Catalogue("es")), "1 día");
  EXPECT_EQ(daysText(5, Catalogue("es")), "5 días");
  EXPECT_EQ(courseBadge("álgebra"), "Á");
  // The accent here is a separate code point after the "e". The badge has to keep the pair
  // together and upper-case it as one character; taking one code point would lose the accent.
  EXPECT_EQ(courseBadge("e\u0301tica"), "E\u0301");
  EXPECT_EQ(courseBadge(""), "?");
  EXPECT_EQ(courseBadge("физика"), "Ф");
  // This emoji takes four bytes in UTF-8 and two units in UTF-16, so cutting after the first unit
  // of either would leave broken text.
  EXPECT_EQ(courseBadge("\U0001F4DA Reading"), "\U0001F4DA");
}

// Unwraps the meetings from a result that holds either meetings or a problem. It uses EXPECT
// because gtest's ASSERT macros return without a value and cannot stand in a function that returns
// one. On a refusal the failure is recorded and an empty vector comes back, which avoids the
// exception std::get would throw.
std::vector<ClassMeeting> meetingsOf(const MeetingDialogInput& input,
                                     const Catalogue& texts = Catalogue("en")) {
  const auto result = meetingsFromDialog(input, texts);
  EXPECT_TRUE(std::holds_alternative<std::vector<ClassMeeting>>(result));
  return std::holds_alternative<std::vector<ClassMeeting>>(result)
             ? std::get<std::vector<ClassMeeting>>(result)
             : std::vector<ClassMeeting>{};
}

TEST(MeetingDialogRules, ThreeWeekdaysGiveThreeMeetingsInWeekdayOrder) {
  MeetingDialogInput input;
  // The days are given out of order on purpose, so the loop below also proves the sorting: 2 * i +
  // 1 yields 1, 3, 5 for the three results.
  input.weekdays = {5, 1, 3};
  input.start = 540;
  input.end = 630;
  input.location = " Room 12 ";
  input.link = "kept only when online";
  const auto meetings = meetingsOf(input);
  ASSERT_EQ(meetings.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(meetings[i].weekday, static_cast<std::int64_t>(2 * i + 1));
    EXPECT_EQ(meetings[i].id, 0);
    EXPECT_EQ(meetings[i].startMinute, 540);
    // The dialog holds a start and an end, while a meeting stores a length: 630 - 540 = 90.
    EXPECT_EQ(meetings[i].durationMinutes, 90);
    EXPECT_EQ(meetings[i].label, "Lecture");
    EXPECT_EQ(meetings[i].location, "Room 12");
    EXPECT_EQ(meetings[i].link, "");
  }
  EXPECT_EQ(meetingsOf(input, Catalogue("es"))[0].label, "Clase");
}

TEST(MeetingDialogRules, AnEditedMeetingKeepsItsIdOnOneDay) {
  MeetingDialogInput input;
  // The edited meeting has id 41, belongs to course 7 and lies on weekday 2. Only one result may
  // carry that id; the others get 0 like the new meetings in the test above.
  input.edited = makeMeeting(7, 2, 600, 41);
  input.weekdays = {1, 4};
  auto meetings = meetingsOf(input);
  ASSERT_EQ(meetings.size(), 2u);
  EXPECT_EQ(meetings[0].id, 41);  // the first chosen day, since Tuesday was dropped
  EXPECT_EQ(meetings[1].id, 0);
  // The extra day still belongs to the edited meeting's course, though it does not take over its
  // id.
  EXPECT_EQ(meetings[1].courseId, 7);
  input.weekdays = {1, 2};
  meetings = meetingsOf(input);
  EXPECT_EQ(meetings[0].id, 0);
  EXPECT_EQ(meetings[1].id, 41);  // its own day is still chosen
}

// Each step cures the problem the step before reported, so the next rule comes into play on the
// same input.
TEST(MeetingDialogRules, RefusalsAndTheOnlineLink) {
  MeetingDialogInput input;
  input.weekdays = {};
  EXPECT_EQ(std::get<MeetingProblem>(meetingsFromDialog(input, Catalogue("en"))), MeetingProblem::noDay);
  input.weekdays = {2};
  // An end equal to the start is already refused, not just an earlier one.
  input.end = input.start;
  EXPECT_EQ(std::get<MeetingProblem>(meetingsFromDialog(input, Catalogue("en"))),
            MeetingProblem::endNotAfterStart);
  input.end = input.start + 60;
  input.online = true;
  input.link = "   ";
  EXPECT_EQ(std::get<MeetingProblem>(meetingsFromDialog(input, Catalogue("en"))),
            MeetingProblem::linkMissing);
  input.link = "file:///home/student/notes.pdf";
  EXPECT_EQ(std::get<MeetingProblem>(meetingsFromDialog(input, Catalogue("en"))), MeetingProblem::linkNotWeb);
  input.link = "  meet.example.com/abc  ";
  input.location = "Room 1";
  const auto meetings = meetingsOf(input);
  EXPECT_EQ(meetings[0].link, "https://meet.example.com/abc");
  // Online meetings drop the room just as meetings in a room drop the link, so a meeting does not
  // keep both.
  EXPECT_EQ(meetings[0].location, "");
  EXPECT_EQ(meetingProblemText(MeetingProblem::linkMissing, Catalogue("en")),
            "Add the link students join the class with.");
}

// The arguments are the new start and the current end. An end at or before the start moves to one
// hour after it: 14:00 gives 15:00. From 23:30 that would be 24:30, so it stops at 1439, the last
// minute of the day. An end that is still later, such as 11:00 after a 9:00 start, stays.
TEST(MeetingDialogRules, ALaterStartPushesTheEnd) {
  EXPECT_EQ(endAfterStartChange(23 * 60 + 30, 23 * 60), 1439);
  EXPECT_EQ(endAfterStartChange(14 * 60, 14 * 60), 15 * 60);
  EXPECT_EQ(endAfterStartChange(9 * 60, 11 * 60), 11 * 60);
}

}  // namespace
}  // namespace orvane::screens
