#pragma once
// How each record lies in its table: the table's name, its load order, the columns read and written,
// and the mappers between a row and a record. Reads raise when a row breaks the reading rules.

#include <array>
#include <tuple>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {

class SqliteStatement;

namespace rows {

// Tables are read in id order and put in load order by `before`, ties left in the database's own
// order; SQLite's sorter costs more than the sort in memory.
// `readColumns` is what `fromRow` reads, in that order. `writeColumns` is what `bindRow` binds as
// ?1, ?2 …; statements that name the id take it as the parameter after them (`idParameter`).
// `keptOnUpdate` leading write columns are never changed by an update.
template <typename Record>
struct Table;

template <>
struct Table<Course> {
  static constexpr const char* name = "courses";
  static bool before(const Course& a, const Course& b) { return a.name < b.name; }  // bytewise, as SQLite
  static constexpr const char* readColumns =
      "id, name, color_index, credits, lectures_per_week, weekly_lecture_hours, weekly_study_hours, "
      "start_date, "
      "end_date, origin";
  static constexpr std::array writeColumns{"name",
                                           "color_index",
                                           "credits",
                                           "lectures_per_week",
                                           "weekly_lecture_hours",
                                           "weekly_study_hours",
                                           "start_date",
                                           "end_date",
                                           "origin"};
  static constexpr std::size_t keptOnUpdate = 0;
  static Course fromRow(const SqliteStatement& row);
  static void bindRow(SqliteStatement& statement, const Course& course);
};

template <>
struct Table<Exam> {
  static constexpr const char* name = "exams";
  static bool before(const Exam& a, const Exam& b) { return a.date < b.date; }
  static constexpr const char* readColumns = "id, course_id, name, date";
  static constexpr std::array writeColumns{"course_id", "name", "date"};
  static constexpr std::size_t keptOnUpdate = 0;
  static Exam fromRow(const SqliteStatement& row);
  static void bindRow(SqliteStatement& statement, const Exam& exam);
};

template <>
struct Table<Topic> {
  static constexpr const char* name = "topics";
  static bool before(const Topic& a, const Topic& b) { return a.id < b.id; }
  static constexpr const char* readColumns = "id, course_id, name, box, last_reviewed_at";
  static constexpr std::array writeColumns{"course_id", "name", "box", "last_reviewed_at"};
  static constexpr std::size_t keptOnUpdate = 1;  // a topic never changes course
  static Topic fromRow(const SqliteStatement& row);
  static void bindRow(SqliteStatement& statement, const Topic& topic);
};

template <>
struct Table<StudySession> {
  static constexpr const char* name = "sessions";
  static bool before(const StudySession& a, const StudySession& b) {
    return std::tie(a.date, a.startMinute) < std::tie(b.date, b.startMinute);
  }
  static constexpr const char* readColumns =
      "id, course_id, topic_id, date, start_minute, duration_minutes, type, status, self_assessment, "
      "placed_by_hand, topic_box_before, topic_reviewed_before, topic_box_after, topic_reviewed_after";
  static constexpr std::array writeColumns{"course_id",
                                           "topic_id",
                                           "date",
                                           "start_minute",
                                           "duration_minutes",
                                           "type",
                                           "status",
                                           "self_assessment",
                                           "placed_by_hand",
                                           "topic_box_before",
                                           "topic_reviewed_before",
                                           "topic_box_after",
                                           "topic_reviewed_after"};
  static constexpr std::size_t keptOnUpdate = 0;
  static StudySession fromRow(const SqliteStatement& row);
  static void bindRow(SqliteStatement& statement, const StudySession& session);
};

template <>
struct Table<ClassMeeting> {
  static constexpr const char* name = "class_meetings";
  static bool before(const ClassMeeting& a, const ClassMeeting& b) {
    return std::tie(a.weekday, a.startMinute) < std::tie(b.weekday, b.startMinute);
  }
  static constexpr const char* readColumns =
      "id, course_id, weekday, start_minute, duration_minutes, label, location, link";
  static constexpr std::array writeColumns{"course_id", "weekday",  "start_minute", "duration_minutes",
                                           "label",     "location", "link"};
  static constexpr std::size_t keptOnUpdate = 0;
  static ClassMeeting fromRow(const SqliteStatement& row);
  static void bindRow(SqliteStatement& statement, const ClassMeeting& meeting);
};

template <>
struct Table<PlannerTask> {
  static constexpr const char* name = "tasks";
  static bool before(const PlannerTask& a, const PlannerTask& b) { return a.dueAt < b.dueAt; }
  static constexpr const char* readColumns =
      "id, title, notes, course_id, due_at, reminder_minutes_before, completed_at";
  static constexpr std::array writeColumns{
      "title", "notes", "course_id", "due_at", "reminder_minutes_before", "completed_at"};
  static constexpr std::size_t keptOnUpdate = 0;
  static PlannerTask fromRow(const SqliteStatement& row);
  static void bindRow(SqliteStatement& statement, const PlannerTask& task);
};

template <typename Record>
constexpr int idParameter() {
  return static_cast<int>(Table<Record>::writeColumns.size()) + 1;
}

}  // namespace rows
}  // namespace orvane
