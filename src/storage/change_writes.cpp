// Writing a change of many records of every table in one transaction, as undo and redo do.

#include "models/errors.h"
#include "storage/app_database.h"
#include "storage/record_statements.h"
#include "storage/table_sql.h"

namespace orvane {

template <typename Record>
void AppDatabase::writeAll(const std::vector<Record>& records) {
  if (records.empty()) return;
  SqliteStatement statement = connection_.prepare(rows::upsertSql<Record>());
  for (const Record& record : records) {
    rows::Table<Record>::bindRow(statement, record);
    statement.bind(rows::idParameter<Record>(), record.id).run();
    statement.reset();
  }
}

template <typename Record>
void AppDatabase::removeAll(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return;
  SqliteStatement statement = connection_.prepare(rows::deleteSql<Record>());
  for (const std::int64_t id : ids) {
    statement.bind(1, id).run();
    statement.reset();
  }
}

void AppDatabase::writeChanges(const RecordChanges& changes) {
  SqliteTransaction transaction(connection_);
  // The transaction is exclusive: no other program can commit between this check and the writes.
  if (changedOutside()) throw ChangedElsewhereError();
  writeAll(changes.courses.written);
  writeAll(changes.topics.written);
  writeAll(changes.exams.written);
  writeAll(changes.classMeetings.written);
  writeAll(changes.sessions.written);
  writeAll(changes.tasks.written);
  removeAll<PlannerTask>(changes.tasks.removed);
  removeAll<StudySession>(changes.sessions.removed);
  removeAll<ClassMeeting>(changes.classMeetings.removed);
  removeAll<Exam>(changes.exams.removed);
  removeAll<Topic>(changes.topics.removed);
  removeAll<Course>(changes.courses.removed);
  if (changes.dataSetId) replaceDataSetId(*changes.dataSetId);
  transaction.commit();
}

}  // namespace orvane
