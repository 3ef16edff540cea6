// Saving a course with its timetable, exams and topics in one transaction, refusing to write over
// records that another program changed since the editor opened them.

#include "models/errors.h"
#include "models/same_fields.h"
#include "storage/app_database.h"
#include "storage/record_statements.h"

namespace orvane {
namespace {

// Scans in order and gives a pointer into `records`, valid only while that vector is alive and
// unchanged; null when no record has the id.
template <typename Record>
const Record* findById(const std::vector<Record>& records, std::int64_t id) {
  for (const Record& record : records)
    if (record.id == id) return &record;
  return nullptr;
}

template <typename Record>
Record ofCourse(Record record, std::int64_t courseId) {
  record.courseId = courseId;
  return record;
}

}  // namespace

template <typename Record>
std::vector<Record> AppDatabase::loadOfCourse(std::int64_t courseId) {
  SqliteStatement statement = connection_.prepare(rows::selectOfCourseSql<Record>());
  statement.bind(1, courseId);
  std::vector<Record> records;
  while (statement.step()) records.push_back(rows::Table<Record>::fromRow(statement));
  return records;
}

// Runs before any write. For a new course `opened` is empty, so an edited record that already
// carries an id is refused.
template <typename Record>
void AppDatabase::requireAsOpened(const std::vector<Record>& opened, const std::vector<Record>& edited,
                                  std::int64_t courseId) {
  for (const Record& record : edited)
    if (record.id != 0 && !findById(opened, record.id)) throw RecordNotFoundError(kindOf<Record>, record.id);
  for (const Record& record : opened) {
    // Kept and removed records must still belong to the course; changed ones must be untouched too,
    // or the save would write over what someone else stored.
    const std::optional<Record> stored = find<Record>(record.id);
    if (!stored || stored->courseId != courseId) throw ChangedElsewhereError();
    // Say record 7 was opened as A and is now stored as B. If the edit still says A, the save
    // passes and writeEdited leaves B alone; if it says C, the save is refused. A record missing
    // from `edited` is to be removed, whatever its fields are now.
    const Record* edit = findById(edited, record.id);
    if (edit && !sameFields(ofCourse(*edit, courseId), record) && !sameFields(*stored, record))
      throw ChangedElsewhereError();
  }
}

// Relies on requireAsOpened having passed for the same lists: a nonzero id is then known to be in
// `opened`, so the findById result below can be dereferenced.
template <typename Record>
void AppDatabase::writeEdited(const std::vector<Record>& opened, const std::vector<Record>& edited,
                              std::int64_t courseId) {
  for (const Record& record : opened)
    if (!findById(edited, record.id)) remove<Record>(record.id);
  for (const Record& record : edited) {
    // The course id is set before comparing, so a different one left in the edited record does not
    // count as a change.
    const Record toStore = ofCourse(record, courseId);
    if (record.id == 0)
      insert(toStore);
    else if (!sameFields(toStore, *findById(opened, record.id)))
      update(toStore);
  }
}

CourseRecords AppDatabase::saveCourse(const CourseEdit& edit) {
  // Stands in for the opened records of a new course; `opened` may refer to it until the end.
  const CourseRecords none;
  const CourseRecords& opened = edit.opened ? *edit.opened : none;
  const CourseRecords& edited = edit.edited;
  SqliteTransaction transaction(connection_);
  std::int64_t courseId = 0;
  if (edit.opened) {
    courseId = opened.course.id;
    const std::optional<Course> stored = find<Course>(courseId);
    // Stricter than for the other records: any difference in the stored course refuses the save,
    // even when the edit leaves the course as it was.
    if (!stored || !sameFields(*stored, opened.course)) throw ChangedElsewhereError();
  }
  requireAsOpened(opened.meetings, edited.meetings, courseId);
  requireAsOpened(opened.exams, edited.exams, courseId);
  requireAsOpened(opened.topics, edited.topics, courseId);
  // The course row comes first, because a new course gets its id here and its meetings, exams and
  // topics need it.
  if (edit.opened)
    update(edited.course.withId(courseId));
  else
    courseId = insert(edited.course);
  writeEdited(opened.meetings, edited.meetings, courseId);
  writeEdited(opened.exams, edited.exams, courseId);
  writeEdited(opened.topics, edited.topics, courseId);
  // Read before the commit, so the result holds the new ids and what others changed in records
  // this edit left alone.
  CourseRecords stored{*find<Course>(courseId), loadOfCourse<ClassMeeting>(courseId),
                       loadOfCourse<Exam>(courseId), loadOfCourse<Topic>(courseId)};
  transaction.commit();
  return stored;
}

}  // namespace orvane
