#include "storage/row_mapping.h"

#include "storage/sqlite_connection.h"

namespace orvane::rows {
namespace {

std::optional<LocalDateTime> optionalTimestamp(const SqliteStatement& row, int column) {
  const auto text = row.optionalText(column);
  if (!text) return std::nullopt;
  return parseTimestamp(*text);
}

}  // namespace

Course courseFromRow(const SqliteStatement& row) {
  Course course;
  course.id = row.requireInt(0);
  course.name = row.requireText(1);
  course.colorIndex = row.requireInt(2);
  course.credits = row.requireReal(3);
  course.lecturesPerWeek = row.optionalInt(4).value_or(0);
  course.weeklyLectureHours = row.requireReal(5);
  course.weeklyStudyHours = row.requireReal(6);
  course.startDate = parseCalendarDay(row.requireText(7));
  course.endDate = parseCalendarDay(row.requireText(8));
  course.origin = courseOriginByName(row.requireText(9));
  return course;
}

Exam examFromRow(const SqliteStatement& row) {
  return Exam{row.requireInt(0), row.requireInt(1), row.requireText(2), parseCalendarDay(row.requireText(3))};
}

Topic topicFromRow(const SqliteStatement& row) {
  return Topic{row.requireInt(0), row.requireInt(1), row.requireText(2), row.requireInt(3),
               optionalTimestamp(row, 4)};
}

StudySession sessionFromRow(const SqliteStatement& row) {
  StudySession session;
  session.id = row.requireInt(0);
  session.courseId = row.requireInt(1);
  session.topicId = row.optionalInt(2);
  session.date = parseCalendarDay(row.requireText(3));
  session.startMinute = row.requireInt(4);
  session.durationMinutes = row.requireInt(5);
  session.type = sessionTypeByName(row.requireText(6));
  session.status = sessionStatusByName(row.requireText(7));
  session.selfAssessment = row.optionalInt(8);
  return session;
}

ClassMeeting meetingFromRow(const SqliteStatement& row) {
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

PlannerTask taskFromRow(const SqliteStatement& row) {
  PlannerTask task;
  task.id = row.requireInt(0);
  task.title = row.requireText(1);
  task.notes = row.optionalText(2).value_or("");
  task.courseId = row.optionalInt(3);
  task.dueAt = parseTimestamp(row.requireText(4));
  task.reminderMinutesBefore = row.optionalInt(5);
  task.completedAt = optionalTimestamp(row, 6);
  return task;
}

}  // namespace orvane::rows
