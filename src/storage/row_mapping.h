#pragma once
// Rows of the database and the records they hold. Each mapper reads the columns of its load's
// SELECT, in that order, and raises when a row breaks the reading rules.

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {

class SqliteStatement;

namespace rows {

// Column lists of the loads, matching the mappers below.
inline constexpr const char* kCourseColumns =
    "id, name, color_index, credits, lectures_per_week, weekly_lecture_hours, weekly_study_hours, "
    "start_date, "
    "end_date, origin";
inline constexpr const char* kExamColumns = "id, course_id, name, date";
inline constexpr const char* kTopicColumns = "id, course_id, name, box, last_reviewed_at";
inline constexpr const char* kSessionColumns =
    "id, course_id, topic_id, date, start_minute, duration_minutes, type, status, self_assessment";
inline constexpr const char* kMeetingColumns =
    "id, course_id, weekday, start_minute, duration_minutes, label, location, link";
inline constexpr const char* kTaskColumns =
    "id, title, notes, course_id, due_at, reminder_minutes_before, completed_at";

Course courseFromRow(const SqliteStatement& row);
Exam examFromRow(const SqliteStatement& row);
Topic topicFromRow(const SqliteStatement& row);
StudySession sessionFromRow(const SqliteStatement& row);
ClassMeeting meetingFromRow(const SqliteStatement& row);
PlannerTask taskFromRow(const SqliteStatement& row);

}  // namespace rows
}  // namespace orvane
