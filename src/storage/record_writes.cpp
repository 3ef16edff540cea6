// The writes of AppDatabase: one statement per change, and the all-or-nothing bulk operations.

#include "models/errors.h"
#include "storage/app_database.h"
#include "storage/record_statements.h"
#include "storage/table_sql.h"

namespace orvane {

// Prepares one statement that names the id and reuses it for the whole list, so records keep the
// ids that other records refer to. It opens no transaction: a failure part way leaves the earlier
// rows in place until the caller's transaction is rolled back, as in replaceAll.
template <typename Record>
void AppDatabase::insertKeepingIds(const std::vector<Record>& records) {
  SqliteStatement statement = connection_.prepare(rows::insertSql<Record>(true));
  for (const Record& record : records) {
    rows::Table<Record>::bindRow(statement, record);
    try {
      // The id comes after the write columns, so an Exam, with its three write columns, takes its
      // id as ?4.
      statement.bind(rows::idParameter<Record>(), record.id).run();
    } catch (const StorageError&) {
      rethrowExplained(record);
    }
    // SQLite refuses new bindings on a statement that has run until it is reset. The old bindings
    // survive the reset, so bindRow has to set each parameter again.
    statement.reset();
  }
}

std::int64_t AppDatabase::insertCourse(const Course& course) {
  return insert(course);
}
void AppDatabase::updateCourse(const Course& course) {
  update(course);
}
// Under the schema's foreign keys the course's exams, topics, sessions and class meetings go with
// it, while its tasks stay and lose only their course.
void AppDatabase::deleteCourse(std::int64_t id) {
  remove<Course>(id);
}
std::int64_t AppDatabase::insertTopic(const Topic& topic) {
  return insert(topic);
}
// The course is left as stored, because course_id is the one leading write column that
// Table<Topic> keeps on update.
void AppDatabase::updateTopic(const Topic& topic) {
  update(topic);
}
// By the schema's foreign key, sessions on this topic stay and their topic_id becomes NULL.
void AppDatabase::deleteTopic(std::int64_t id) {
  remove<Topic>(id);
}
std::int64_t AppDatabase::insertExam(const Exam& exam) {
  return insert(exam);
}
void AppDatabase::deleteExam(std::int64_t id) {
  remove<Exam>(id);
}
std::int64_t AppDatabase::insertClassMeeting(const ClassMeeting& meeting) {
  return insert(meeting);
}
void AppDatabase::updateClassMeeting(const ClassMeeting& meeting) {
  update(meeting);
}
void AppDatabase::deleteClassMeeting(std::int64_t id) {
  remove<ClassMeeting>(id);
}
std::int64_t AppDatabase::insertTask(const PlannerTask& task) {
  return insert(task);
}
void AppDatabase::updateTask(const PlannerTask& task) {
  update(task);
}
void AppDatabase::deleteTask(std::int64_t id) {
  remove<PlannerTask>(id);
}
void AppDatabase::updateSession(const StudySession& session) {
  update(session);
}
void AppDatabase::deleteSession(std::int64_t id) {
  remove<StudySession>(id);
}

// Returns the records in the order given, each with its new id. If one insert throws, the
// transaction's destructor rolls back the meetings and exams already inserted.
std::pair<std::vector<ClassMeeting>, std::vector<Exam>> AppDatabase::insertTimetable(
    const std::vector<ClassMeeting>& meetings, const std::vector<Exam>& exams) {
  SqliteTransaction transaction(connection_);
  std::pair<std::vector<ClassMeeting>, std::vector<Exam>> stored;
  for (const ClassMeeting& meeting : meetings) stored.first.push_back(meeting.withId(insert(meeting)));
  // The exam is rebuilt field by field around its new id, so a field added to Exam has to be
  // passed on here too.
  for (const Exam& exam : exams)
    stored.second.push_back(Exam{insert(exam), exam.courseId, exam.name, exam.date});
  transaction.commit();
  return stored;
}

std::vector<StudySession> AppDatabase::insertSessions(const std::vector<StudySession>& sessions) {
  SqliteTransaction transaction(connection_);
  std::vector<StudySession> stored = insertEach(sessions);
  transaction.commit();
  return stored;
}

// Deletion and insertion share one transaction, so a failed insert brings the old plan back. The
// deletion has to come first: afterwards it would also remove those new sessions that are planned
// and not placed by hand.
std::vector<StudySession> AppDatabase::replacePlannedSessionsFrom(LocalDateTime day,
                                                                  const std::vector<StudySession>& sessions) {
  SqliteTransaction transaction(connection_);
  deletePlannedSessionsFrom(day);
  std::vector<StudySession> stored = insertEach(sessions);
  transaction.commit();
  return stored;
}

// Opens no transaction itself; insertSessions and replacePlannedSessionsFrom each hold one around
// it, which makes the list all or nothing.
std::vector<StudySession> AppDatabase::insertEach(const std::vector<StudySession>& sessions) {
  SqliteStatement statement = connection_.prepare(rows::insertSql<StudySession>(false));
  std::vector<StudySession> stored;
  stored.reserve(sessions.size());
  for (const StudySession& session : sessions) {
    rows::Table<StudySession>::bindRow(statement, session);
    try {
      statement.run();
    } catch (const StorageError&) {
      rethrowExplained(session);
    }
    statement.reset();
    // The row id belongs to the connection's latest insert, so it is read before the next session
    // runs.
    stored.push_back(session.withId(connection_.lastInsertRowId()));
  }
  return stored;
}

// Spares sessions of any other status and those marked 1 or 2 in placed_by_hand. The time of day
// is dropped first, so a call with 15:00 also removes that day's morning sessions.
void AppDatabase::deletePlannedSessionsFrom(LocalDateTime day) {
  // Stored dates are local midnights in a fixed-width form, so text order is date order.
  connection_.prepare("DELETE FROM sessions WHERE status = ?1 AND date >= ?2 AND placed_by_hand = 0")
      .bind(1, nameOf(SessionStatus::planned))
      .bind(2, toDateText(dateOnly(day)))
      .run();
}

void AppDatabase::replaceAll(const std::vector<Course>& courses, const std::vector<Exam>& exams,
                             const std::vector<StudySession>& sessions, const std::vector<Topic>& topics,
                             const std::vector<ClassMeeting>& classMeetings,
                             const std::vector<PlannerTask>& tasks,
                             const std::optional<std::string>& dataSetId) {
  SqliteTransaction transaction(connection_);
  // Referring tables are emptied before the tables they refer to, so no delete has to cascade or
  // clear references in rows that are about to go anyway.
  for (const char* table : {"tasks", "sessions", "topics", "exams", "class_meetings", "courses"})
    connection_.execute(std::string("DELETE FROM ") + table);
  // Courses go in first because the other records refer to them, and topics before sessions
  // because a session may name a topic. Another order could break a foreign key.
  insertKeepingIds(courses);
  insertKeepingIds(exams);
  insertKeepingIds(topics);
  insertKeepingIds(classMeetings);
  insertKeepingIds(sessions);
  insertKeepingIds(tasks);
  // Without an id in the call, the stored one stays as it is.
  if (dataSetId) replaceDataSetId(*dataSetId);
  transaction.commit();
}

// The table has no key that limits it to one row, so the old row is deleted before the new one is
// added. replaceAll calls this inside its transaction, which keeps the two statements together.
void AppDatabase::replaceDataSetId(const std::string& id) {
  connection_.execute("DELETE FROM data_set");
  connection_.prepare("INSERT INTO data_set (id) VALUES (?)").bind(1, id).run();
}

}  // namespace orvane
