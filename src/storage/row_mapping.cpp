/*
 * Turns table rows into records and records into statement parameters. Each fromRow reads columns
 * by position in the order of its table's readColumns, with the id at 0, and each bindRow fills
 * parameters from 1 in the order of writeColumns, without the id. A field therefore has the same
 * number in both directions, and a new column means changing both lists and both functions
 * together. Nothing here steps or runs a statement: the caller places it on a row before reading
 * and runs it after binding.
 */
#include "storage/row_mapping.h"

#include "storage/sqlite_connection.h"

namespace orvane::rows {
namespace {

// Only NULL gives no value; a column of another type than text raises in optionalText.
std::optional<LocalDateTime> optionalTimestamp(const SqliteStatement& row, int column) {
  const auto text = row.optionalText(column);
  if (!text) return std::nullopt;
  return parseTimestamp(*text);
}

// These overloads let bindOptional handle integers and times alike, choosing by the type inside
// the optional.
void bindValue(SqliteStatement& statement, int index, std::int64_t value) {
  statement.bind(index, value);
}
// Calendar days and points in time are written through the same function; only reading tells them
// apart, with parseCalendarDay or parseTimestamp.
void bindValue(SqliteStatement& statement, int index, LocalDateTime value) {
  statement.bind(index, toDateText(value));
}

// An empty optional is bound as NULL rather than skipped. In a reused statement a skipped
// parameter would keep the previous record's value, so a session without a topic would be stored
// with the topic of the one before it.
template <typename Value>
void bindOptional(SqliteStatement& statement, int index, const std::optional<Value>& value) {
  if (value)
    bindValue(statement, index, *value);
  else
    statement.bindNull(index);
}

// placed_by_hand holds how: 1 moved by the student, 2 added by the student (and so placed too). A
// program that knows only the first mark reads both as placed.
constexpr std::int64_t kAddedByHand = 2;

}  // namespace

Course Table<Course>::fromRow(const SqliteStatement& row) {
  Course course;
  course.id = row.requireInt(0);
  course.name = row.requireText(1);
  course.colorIndex = row.requireInt(2);
  course.credits = row.requireReal(3);
  // NULL reads as 0, which is also the column's default in the schema.
  course.lecturesPerWeek = row.optionalInt(4).value_or(0);
  course.weeklyLectureHours = row.requireReal(5);
  course.weeklyStudyHours = row.requireReal(6);
  course.startDate = parseCalendarDay(row.requireText(7));
  course.endDate = parseCalendarDay(row.requireText(8));
  course.origin = courseOriginByName(row.requireText(9));
  return course;
}

void Table<Course>::bindRow(SqliteStatement& statement, const Course& course) {
  statement.bind(1, std::string_view(course.name))
      .bind(2, course.colorIndex)
      .bind(3, course.credits)
      .bind(4, course.lecturesPerWeek)
      .bind(5, course.weeklyLectureHours)
      .bind(6, course.weeklyStudyHours);
  bindValue(statement, 7, course.startDate);
  bindValue(statement, 8, course.endDate);
  statement.bind(9, nameOf(course.origin));
}

Exam Table<Exam>::fromRow(const SqliteStatement& row) {
  // requireText returns a view into SQLite's own memory, which does not outlast the next step of
  // the statement, so the name is copied into a string.
  return Exam{row.requireInt(0), row.requireInt(1), std::string(row.requireText(2)),
              parseCalendarDay(row.requireText(3))};
}

void Table<Exam>::bindRow(SqliteStatement& statement, const Exam& exam) {
  statement.bind(1, exam.courseId).bind(2, std::string_view(exam.name));
  bindValue(statement, 3, exam.date);
}

Topic Table<Topic>::fromRow(const SqliteStatement& row) {
  return Topic{row.requireInt(0), row.requireInt(1), std::string(row.requireText(2)), row.requireInt(3),
               optionalTimestamp(row, 4)};
}

void Table<Topic>::bindRow(SqliteStatement& statement, const Topic& topic) {
  statement.bind(1, topic.courseId).bind(2, std::string_view(topic.name)).bind(3, topic.box);
  bindOptional(statement, 4, topic.lastReviewedAt);
}

StudySession Table<StudySession>::fromRow(const SqliteStatement& row) {
  StudySession session;
  session.id = row.requireInt(0);
  session.courseId = row.requireInt(1);
  // NULL for a session without a topic, including one whose topic was deleted later.
  session.topicId = row.optionalInt(2);
  session.date = parseCalendarDay(row.requireText(3));
  session.startMinute = row.requireInt(4);
  session.durationMinutes = row.requireInt(5);
  session.type = sessionTypeByName(row.requireText(6));
  session.status = sessionStatusByName(row.requireText(7));
  session.selfAssessment = row.optionalInt(8);
  // The two flags share column 9: 0 sets neither, 1 sets only placedByHand, and 2 sets both.
  session.placedByHand = row.requireInt(9) != 0;
  session.addedByHand = row.requireInt(9) == kAddedByHand;
  // topic_box_before decides whether there is a review at all. Once it is set, the box and time
  // afterwards must be set too or the read raises, while the time before may be NULL.
  if (const auto boxBefore = row.optionalInt(10))
    session.topicReview = TopicReviewChange{*boxBefore, optionalTimestamp(row, 11), row.requireInt(12),
                                            parseTimestamp(row.requireText(13))};
  return session;
}

void Table<StudySession>::bindRow(SqliteStatement& statement, const StudySession& session) {
  statement.bind(1, session.courseId);
  bindOptional(statement, 2, session.topicId);
  bindValue(statement, 3, session.date);
  statement.bind(4, session.startMinute)
      .bind(5, session.durationMinutes)
      .bind(6, nameOf(session.type))
      .bind(7, nameOf(session.status));
  bindOptional(statement, 8, session.selfAssessment);
  // addedByHand takes precedence: a session with only that flag set is stored as 2 and comes back
  // with both flags set.
  statement.bind(9, session.addedByHand ? kAddedByHand : std::int64_t{session.placedByHand ? 1 : 0});
  // The four review columns are written as a group, all NULL when there is no review, which is
  // what fromRow relies on. reviewedBefore is passed as it is because it is already optional; the
  // others are wrapped so that both branches have an optional type.
  const auto& review = session.topicReview;
  bindOptional(statement, 10, review ? std::optional(review->boxBefore) : std::nullopt);
  bindOptional(statement, 11, review ? review->reviewedBefore : std::nullopt);
  bindOptional(statement, 12, review ? std::optional(review->boxAfter) : std::nullopt);
  bindOptional(statement, 13, review ? std::optional(review->reviewedAfter) : std::nullopt);
}

ClassMeeting Table<ClassMeeting>::fromRow(const SqliteStatement& row) {
  ClassMeeting meeting;
  meeting.id = row.requireInt(0);
  meeting.courseId = row.requireInt(1);
  meeting.weekday = row.requireInt(2);
  meeting.startMinute = row.requireInt(3);
  meeting.durationMinutes = row.requireInt(4);
  meeting.label = row.optionalText(5).value_or("Lecture");
  meeting.location = row.optionalText(6).value_or("");
  meeting.link = row.optionalText(7).value_or("");
  return meeting;
}

void Table<ClassMeeting>::bindRow(SqliteStatement& statement, const ClassMeeting& meeting) {
  statement.bind(1, meeting.courseId)
      .bind(2, meeting.weekday)
      .bind(3, meeting.startMinute)
      .bind(4, meeting.durationMinutes)
      .bind(5, std::string_view(meeting.label))
      .bind(6, std::string_view(meeting.location))
      .bind(7, std::string_view(meeting.link));
}

PlannerTask Table<PlannerTask>::fromRow(const SqliteStatement& row) {
  PlannerTask task;
  task.id = row.requireInt(0);
  task.title = row.requireText(1);
  task.notes = row.optionalText(2).value_or("");
  // NULL for a task without a course, which is also what a task gets when its course is deleted.
  task.courseId = row.optionalInt(3);
  task.dueAt = parseTimestamp(row.requireText(4));
  task.reminderMinutesBefore = row.optionalInt(5);
  task.completedAt = optionalTimestamp(row, 6);
  return task;
}

// The optional fields are stored as NULL when unset, while due_at must have a value, because its
// column is NOT NULL and fromRow requires text there.
void Table<PlannerTask>::bindRow(SqliteStatement& statement, const PlannerTask& task) {
  statement.bind(1, std::string_view(task.title)).bind(2, std::string_view(task.notes));
  bindOptional(statement, 3, task.courseId);
  bindValue(statement, 4, task.dueAt);
  bindOptional(statement, 5, task.reminderMinutesBefore);
  bindOptional(statement, 6, task.completedAt);
}

}  // namespace orvane::rows
